#pragma once

#include "editor/services/num_param_listeners.h"

#include <cmath>

/// Also lights an LED while the value is more than `tolerance` away from `reference`, where the parameter has
/// no effect.
class CtrlListenerLedOnNZ : public mppi::NumValListenerInterface {
public:
    CtrlListenerLedOnNZ(pengui::ControlInterface& led, float reference, float tolerance)
        : reference_(reference), tolerance_(tolerance), led_(led) {}

    double apply_value(double value, int tag) override {
        const double applied = NumValListenerInterface::apply_value(value, tag);
        led_.set_value(std::abs(applied - reference_) > tolerance_ ? 1 : 0, tag);
        return applied;
    }

private:
    float reference_;
    float tolerance_;
    pengui::ControlInterface& led_;
};
