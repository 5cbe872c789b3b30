/*
 * Ties three knobs to the envelope parameters and places them, with an LED that follows the
 * amount.
 */
#include "editor/product/gui_env.h"

#include "effect/param_index.h"

namespace {

// With the tolerance below, an amount of 0.503 leaves the LED dark and 0.51 lights it.
constexpr float no_shift = 0.5F;
constexpr float led_tolerance = 0.005F;

} // namespace

GuiEnv::GuiEnv() : amount_(led_, no_shift, led_tolerance) {}

void GuiEnv::connect() {
    bind(amount_, ParamIndex::env_amount);
    bind(attack_, ParamIndex::env_attack);
    bind(release_, ParamIndex::env_release);
}

void GuiEnv::layout() {
    const skins::Skin::Env& skin = get_skin().env;
    add_led(led_, skin.led);
    add_knob(amount_.control, skin.amount);
    add_knob(attack_.control, skin.attack);
    add_knob(release_.control, skin.release);
}
