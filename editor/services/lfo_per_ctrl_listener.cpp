/*
 * Writes the period into the manager's value box, with an optional blank and unit after it, and
 * returns the value unchanged. Without a manager or a box it writes nothing.
 */
#include "editor/services/lfo_per_ctrl_listener.h"

#include "editor/services/num_param_mgr_interface.h"
#include "editor/services/param_texts.h"

namespace mppi {

double LfoPerCtrlListener::apply_value(double value, int /*tag*/) {
    if (pengui::TextBox* const box = get_mgr() != nullptr ? get_mgr()->get_value_box() : nullptr) {
        std::string text = get_value_text(use_param(), value);
        if (add_space_) {
            text += ' ';
        }
        if (show_unit_) {
            text += get_unit_text(use_param());
        }
        // Cuts the finished text, unit included, to param_text_size - 1 characters.
        box->set_text(text.substr(0, param_text_size - 1));
    }
    return value;
}

} // namespace mppi
