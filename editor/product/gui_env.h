/*
 * Groups the envelope's three knobs with an LED that the amount's listener switches, so it must
 * outlive that listener.
 */
#pragma once

#include "editor/product/ctrl_listener_led_on_nz.h"
#include "editor/product/gui_section.h"

/// The envelope follower.
class GuiEnv : public GuiSection {
public:
    GuiEnv();

    void connect() override;
    void layout() override;

private:
    pengui::FlipFlop led_;
    ParamControl<pengui::Knob, CtrlListenerLedOnNZ> amount_;
    ParamControl<pengui::Knob> attack_;
    ParamControl<pengui::Knob> release_;
};
