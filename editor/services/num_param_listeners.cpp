/*
 * Keeps a manager's value box and its parameter's control in agreement, in both directions. A
 * change of the control rewrites the box, and an accepted text in the box is converted and set on
 * the control.
 */
#include "editor/services/num_param_listeners.h"

#include "editor/services/num_param_mgr_interface.h"
#include "editor/services/param_texts.h"
#include "framework/params/normalized_param_interface.h"

namespace mppi {

void NumValListenerInterface::activated() {
    get_mgr()->show();
}

double NumValListenerInterface::apply_value(double value, int tag) {
    const double applied = NumParamListener::apply_value(value, tag);
    if (pengui::TextBox* box = get_mgr()->get_value_box()) {
        box->set_text(get_value_text(use_param(), applied));
    }
    return applied;
}

void NumValTbListener::notify(pengui::NotifyCode code, const pengui::MouseClick* /*click*/) {
    NumParamListener* primary = get_mgr()->get_primary_listener();
    if (code != pengui::NotifyCode::text_accepted || primary == nullptr) {
        return;
    }
    auto& box = dynamic_cast<pengui::TextBox&>(*get_control());
    const auto typed = primary->use_param().conv_str_to_nrm(box.get_text());
    if (!typed) {
        // A text that cannot be converted is replaced with the parameter's present value, and the
        // control is left alone.
        box.set_text(get_value_text(primary->use_param()));
        return;
    }
    pengui::ControlInterface& control = *primary->get_control();
    control.cancel();
    // The typed value passes through the primary listener's filter first, and the control is set
    // to what that returns.
    control.set_value(primary->filter_typed_value(*typed, pengui::tags::gesture), pengui::tags::gesture);
}

} // namespace mppi
