#include "editor/product/gui_lfo.h"

#include "effect/param_index.h"

namespace {

/// In beats. The first and the last are the ends of the parameter's range, which places all the others.
constexpr double period_notches[] = {
    1.0 / 64, 1.0 / 32, 1.0 / 24, 1.0 / 16, 1.0 / 12, 1.0 / 8, 1.0 / 6, 1.0 / 4, 1.0 / 3, 3.0 / 8, 1.0 / 2,
    2.0 / 3,  3.0 / 4,  1,        4.0 / 3,  3.0 / 2,  2,       3,       4,       6,       8,       12,
    16,       24,       32,       48,       64,       96,      128,     192,     256};

constexpr float no_depth = 0;
constexpr float led_tolerance = 0.001F;

} // namespace

GuiLfo::GuiLfo() : period_(period_notches), depth_(led_, no_depth, led_tolerance) {}

void GuiLfo::connect() {
    bind(period_, ParamIndex::lfo_period);
    bind(depth_, ParamIndex::lfo_depth);
    bind(waveform_, ParamIndex::lfo_waveform);
}

void GuiLfo::layout() {
    const skins::Skin::Lfo& skin = get_skin().lfo;
    add_led(led_, skin.led);
    add_knob(period_.control, skin.period);
    add_knob(depth_.control, skin.depth);
    add(waveform_.control, skin.waveform);
}
