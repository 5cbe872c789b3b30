/*
 * Links a control to its parameter through the listener, which supplies the parameter.
 * set_control() must come before the other functions here, as they use both pointers unchecked.
 */
#include "editor/services/meta_control.h"

#include "editor/services/listener_base.h"
#include "framework/params/normalized_param_interface.h"

namespace mppi {

void MetaControl::set_control(pengui::ControlInterface& control, ListenerBase& listener) {
    control_ = &control;
    listener_ = &listener;
    if (control.get_listener() != &listener) {
        control.set_listener(&listener);
    }
}

NormalizedParamInterface* MetaControl::get_param() const {
    return listener_->get_param();
}

void MetaControl::update(float value, Priority priority) {
    control_->force_value_from_outside(value, static_cast<int>(priority));
}

void MetaControl::refresh() {
    listener_->refresh();
}

bool MetaControl::pick_up() {
    const float value = get_param()->get_nrm_val();
    // Compared as floats: a control at 0.1 in double would never equal a parameter at 0.1f, and
    // would be moved at every poll.
    if (value == static_cast<float>(control_->get_value())) {
        return false;
    }
    update(value, last_writer_);
    return true;
}

} // namespace mppi
