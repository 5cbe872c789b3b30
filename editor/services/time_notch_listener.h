#pragma once

#include "editor/services/num_param_mgr_interface.h"
#include "editor/services/param_texts.h"
#include "editor/services/time_notches.h"

#include <span>

namespace mppi {

class TimeUnitSensitiveInterface {
public:
    virtual ~TimeUnitSensitiveInterface() = default;

    /// The unit or the tempo may have changed.
    virtual void update_time_unit(const TimeUnit& time_unit) = 0;
};

class TimeUnitUpdatableInterface : public TimeUnitSensitiveInterface {
public:
    /// Where the unit's name is shown, or null.
    virtual pengui::TextBox* get_unit_box() const = 0;
};

/// Makes `Listener` one for a time parameter, whose notches and texts follow the time unit.
template <class Listener, class Naturalizer>
class TimeNotchListenerBase : public Listener, public TimeUnitUpdatableInterface {
public:
    /// See TimeNotches.
    explicit TimeNotchListenerBase(std::span<const double> beats)
        : notches_(beats, Naturalizer::conv_value_to_pos) {}

    void update_time_unit(const TimeUnit& time_unit) override {
        pengui::TextBox* const unit_box = get_unit_box();
        if (notches_.follow(time_unit, *this) && unit_box != nullptr) {
            unit_box->set_text(get_unit_text(this->use_param()));
        }
    }

private:
    TimeNotches notches_;
};

/// The same with the unit box of the listener's manager.
template <class Listener = NumValListenerInterface, class Naturalizer = TimeNotchListenerNaturalizerDefault>
class TimeNotchListener : public TimeNotchListenerBase<Listener, Naturalizer> {
public:
    using TimeNotchListenerBase<Listener, Naturalizer>::TimeNotchListenerBase;

    pengui::TextBox* get_unit_box() const override { return this->get_mgr()->get_unit_box(); }
};

} // namespace mppi
