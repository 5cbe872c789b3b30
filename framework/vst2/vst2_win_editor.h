#pragma once

#include "framework/gui_interface.h"
#include "framework/vst2/aeff_editor.h"

#include <atomic>

namespace mppi {

/// Shows the product's editor to the host, in a window of the toolkit.
class Vst2WinEditor final : public vst2::AEffEditor {
public:
    /// Makes the window and gives it to `gui`.
    explicit Vst2WinEditor(GuiInterface& gui);

    vst2::ERect& getRect() override;
    bool open(void* parent) override;
    void close() override;
    bool isOpen() const override { return open_; }

    pengui::WindowInterface* get_window() const { return gui_.get_window(); }
    void set_window_size(EditorSize size);

    /// The host's last tempo in beats per minute, or 0. Any thread.
    double get_tempo() const { return tempo_; }
    void set_tempo(double tempo) { tempo_ = tempo; }

private:
    GuiInterface& gui_;
    vst2::ERect rect_{};
    bool open_ = false;
    std::atomic<double> tempo_ = 0;
};

} // namespace mppi
