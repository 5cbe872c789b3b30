#include "editor/product/gui_dly.h"

#include "effect/param_index.h"

namespace {

/// In beats. The first and the last are the ends of the parameter's range, which places all the others.
constexpr double time_notches[] = {1.0 / 128, 1.0 / 64, 1.0 / 32, 1.0 / 24, 1.0 / 16, 1.0 / 12, 1.0 / 8,
                                   1.0 / 6,   1.0 / 4,  1.0 / 3,  3.0 / 8,  1.0 / 2,  2.0 / 3,  3.0 / 4,
                                   1,         4.0 / 3,  3.0 / 2,  2,        3,        4};

constexpr float no_feedback = 0;
constexpr float led_tolerance = 0.001F;

} // namespace

GuiDly::GuiDly() : time_(time_notches), feedback_(led_, no_feedback, led_tolerance) {}

void GuiDly::connect() {
    bind(routing_, ParamIndex::delay_routing);
    bind(time_, ParamIndex::delay_time);
    bind(feedback_, ParamIndex::delay_feedback);
}

void GuiDly::layout() {
    const skins::Skin::Delay& skin = get_skin().delay;
    add_led(led_, skin.led);
    add(routing_.control, skin.routing);
    add_knob(time_.control, skin.time);
    add_knob(feedback_.control, skin.feedback);
}
