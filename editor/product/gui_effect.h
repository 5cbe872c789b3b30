#pragma once

#include "editor/product/gui_section.h"

#include <memory>

/// The dry/wet mix and the amount of shift.
class GuiEffect : public GuiSection {
public:
    void connect() override;
    void layout() override;

private:
    /// The skin decides between a knob and a fader.
    ParamControl<std::unique_ptr<pengui::PotInterface>> dry_wet_;
    ParamControl<pengui::Knob> amount_;
};
