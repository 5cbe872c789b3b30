/*
 * Carries a control's gestures to the host under one parameter index, with the tag cast to a
 * priority. Changes go out through filter_value(), while pressed() and refresh() bring the
 * parameter's own value back into the control. set_host(), set_param() and a control are needed
 * before any of these run.
 */
#include "editor/services/listener_base.h"

#include "framework/host_gui_interface.h"
#include "framework/params/normalized_param_interface.h"

namespace mppi {

void ListenerBase::pressed(int tag) {
    // Taken first, so that no writer below the user can change the value once it has been read.
    host_->take_priority(param_index_, static_cast<Priority>(tag));
    const float value = param_->get_nrm_val();
    // The control's value is a double, so it is narrowed to the parameter's float before the
    // comparison; otherwise rounding alone could count as a difference.
    if (value != static_cast<float>(get_control()->get_value())) {
        get_control()->force_value_from_outside(value, static_cast<int>(Priority::lowest));
    }
}

bool ListenerBase::may_change(int tag) {
    return host_->test_priority(param_index_, static_cast<Priority>(tag));
}

void ListenerBase::begin_change(int tag) {
    host_->take_priority(param_index_, static_cast<Priority>(tag));
}

void ListenerBase::end_change(int tag) {
    host_->release_priority(param_index_, static_cast<Priority>(tag));
}

double ListenerBase::filter_value(double value, int tag) {
    host_->set_and_automate_param(param_index_, static_cast<float>(value), static_cast<Priority>(tag));
    return value;
}

void ListenerBase::set_param(int index, NormalizedParamInterface* param) {
    param_index_ = index;
    param_ = param;
}

void ListenerBase::refresh() {
    get_control()->force_value_from_outside(param_->get_nrm_val(), static_cast<int>(Priority::lowest));
}

} // namespace mppi
