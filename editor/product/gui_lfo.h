/*
 * Ties period, depth and waveform to their controls, with an LED that the depth's listener lights
 * while the depth is away from zero.
 */
#pragma once

#include "editor/product/ctrl_listener_led_on_nz.h"
#include "editor/product/gui_section.h"
#include "editor/services/time_notch_listener.h"

/// The LFO that moves the amount.
class GuiLfo : public GuiSection {
public:
    GuiLfo();

    void connect() override;
    void layout() override;

    mppi::TimeUnitSensitiveInterface& use_time_listener() { return period_.listener; }

private:
    // Must precede `depth_`, so that it outlives the listener that refers to it.
    pengui::FlipFlop led_;
    ParamControl<pengui::Knob, mppi::TimeNotchListener<>> period_;
    ParamControl<pengui::Knob, CtrlListenerLedOnNZ> depth_;
    ParamControl<pengui::Switch> waveform_;
};
