/*
 * Ties the delay's three parameters to their controls and lights an LED while the feedback is away
 * from zero.
 */
#pragma once

#include "editor/product/ctrl_listener_led_on_nz.h"
#include "editor/product/gui_section.h"
#include "editor/services/time_notch_listener.h"

/// The delay.
class GuiDly : public GuiSection {
public:
    GuiDly();

    void connect() override;
    void layout() override;

    mppi::TimeUnitSensitiveInterface& use_time_listener() { return time_.listener; }

private:
    // Declared before `feedback_`, whose listener refers to it, and so destroyed after it.
    pengui::FlipFlop led_;
    ParamControl<pengui::FlipFlop> routing_;
    ParamControl<pengui::Knob, mppi::TimeNotchListener<>> time_;
    ParamControl<pengui::Knob, CtrlListenerLedOnNZ> feedback_;
};
