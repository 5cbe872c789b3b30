/*
 * Keeps the fade time's pot and its text box in step. A turn of the pot is converted to seconds,
 * stored in the pot's listener and printed by the display. A typed text goes the other way: it is
 * parsed, turned into a position and set on the pot's control as a gesture, while the display
 * stores no time of its own.
 */
#include "editor/services/presets/preset_time_listeners.h"

#include "editor/services/presets/preset_listener_refs.h"
#include "foundation/math/rounding.h"
#include "framework/params/typed_number.h"
#include "gui_toolkit/controls/text_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace mppi {
namespace {

/// A typed 2.5 comes back from the pot's scale a hair off, and must still be rounded up.
constexpr double round_trip_error = 1e-9;

pengui::TextBox& use_box(const GenericPresetListener& listener) {
    return dynamic_cast<pengui::TextBox&>(*listener.get_control());
}

} // namespace

double PresetTimeFaderListener::conv_pos_to_time(double position) {
    // With max_time at 99 this is 100 to the power of the position, less 1: 0 gives 0 s, 0.5 gives
    // 9 s and 1 gives 99 s.
    return std::pow(max_time + 1, position) - 1;
}

double PresetTimeFaderListener::conv_time_to_pos(double time) {
    return std::log(time + 1) / std::log(max_time + 1);
}

double PresetTimeFaderListener::apply_value(double value, int /*tag*/) {
    fade_time_ = conv_pos_to_time(value);
    get_ref()->get_time_display()->set_time(fade_time_);
    return value;
}

double PresetTimeDisplayListener::parse_time(std::string_view text) {
    return std::clamp(parse_number(text).value_or(0), 0.0, PresetTimeFaderListener::max_time);
}

void PresetTimeDisplayListener::set_time(double time) {
    // printf takes a negative width as left alignment, which also switches off the zero padding: 9
    // prints as "0009" with width 4 and as "9" with three blanks after it with -4.
    const int width = left_align_ ? -width_ : width_;
    std::array<char, 64> text{};
    if (decimals_ > 0) {
        std::snprintf(text.data(), text.size(), "%0*.*f", width, decimals_, time);
    } else {
        std::snprintf(text.data(), text.size(), "%0*d", width, qrv::math::round_int(time + round_trip_error));
    }
    use_box(*this).set_text(text.data());
}

void PresetTimeDisplayListener::notify(pengui::NotifyCode code, const pengui::MouseClick* /*click*/) {
    if (code == pengui::NotifyCode::text_accepted) {
        const double position =
            PresetTimeFaderListener::conv_time_to_pos(parse_time(use_box(*this).get_text()));
        get_ref()->get_time_fader()->get_control()->set_value(position, pengui::tags::gesture);
    }
}

} // namespace mppi
