#pragma once

#include "editor/product/gui_section.h"
#include "editor/services/presets/preset_manager.h"

#include <array>
#include <memory>

/// The preset memories, their fade time and their bank files.
class GuiPresets : public GuiSection {
public:
    void connect() override;
    void layout() override;
    void deinit() { manager_.deinit(); }
    void finish_fades() { manager_.finish_fades(); }

private:
    mppi::ProgStLdDefault morph_;
    mppi::PresetManager manager_{skins::nbr_memory_buttons};
    std::array<pengui::PushButton, skins::nbr_memory_buttons> memory_buttons_;
    pengui::PushButton load_button_;
    pengui::PushButton save_button_;
    pengui::FlipFlop mode_;
    /// The skin decides between a knob and a fader.
    std::unique_ptr<pengui::PotInterface> fade_time_;
    pengui::TextBox fade_box_;
};
