#pragma once

#include "editor/services/num_param_listeners.h"
#include "editor/services/time_notches.h"

#include <span>

namespace mppi {

/// Listens to the pot of an LFO's period in an editor that has no box for the unit. The pot has notches while
/// times are counted in beats.
class LfoPerCtrlListener : public NumParamListener {
public:
    /// See TimeNotches.
    explicit LfoPerCtrlListener(std::span<const double> beats) : notches_(beats) {}

    /// Whether the unit follows the value in the manager's value box.
    void set_show_unit(bool show) { show_unit_ = show; }
    /// Whether a blank follows the value.
    void set_add_space(bool add) { add_space_ = add; }

    void build_positions() { notches_.build_positions(); }
    double conv_value_to_pos(double beats) const { return notches_.conv_value_to_pos(beats); }

    double apply_value(double value, int tag) override;
    /// The unit or the tempo may have changed.
    virtual void time_unit_changed(const TimeUnit& time_unit) { notches_.follow(time_unit, *this); }

private:
    TimeNotches notches_;
    bool show_unit_ = false;
    bool add_space_ = true;
};

} // namespace mppi
