/*
 * Describes the small skin as one constant, which the editor reads to build its controls. It joins
 * the positions from layout.h with the looks defined here, and names pictures by their keys. Looks
 * that several controls share are constants of their own, so that one change reaches all of their
 * users. The constant is visible to other files only because skin.h, included here, declares it
 * extern; a constexpr variable would otherwise be private to this file.
 */
#include "skins/small/skin.h"

#include "skins/small/layout.h"
#include "skins/small/pictures.h"

namespace skins::small {
namespace {

using namespace layout;

// The same areas that the sections below name as their own cells, so a new cell has to be entered
// in both places.
constexpr Area cells[] = {info_cell,   edit_cell, tempo_cell, presets_cell,
                          effect_cell, lfo_cell,  env_cell,   delay_cell};

constexpr TextLook name_display{.font = 0, .colour = 0x88C830};
// Nearly black, because the panel paints a backlight under the value and the unit. The name stands
// outside that strip and has a brighter colour.
constexpr TextLook value_display{.font = 0, .colour = 0x101808};
// Aligned to the right, so that the last digit keeps its place when the number gets longer, as
// from 99.000 to 121.000.
constexpr TextLook number_display{.font = 1, .colour = 0x00FFFF, .alignment = pengui::Alignment::right};

// Given to the skin as its common knob and to dry_wet as its own look. The other eight parameter
// knobs carry a placement and no look.
constexpr KnobLook knob{
    .frames = {"kn_26_00", knob_nbr_frames},
    .frames_angle_start = knob_frames_angle_start,
    .frames_angle_span = knob_frames_angle_span,
    .rotate_frames = true,
    .background = "kn_26_p",
    .active = "kn_26_s",
    .drag = "arw_06",
};

/// The pictures run from on to off.
constexpr int toggle_order[] = {4, 3, 2, 1, 0};
// With the order reversed, the first frame shows picture 4, the last of the series, and the last
// frame shows picture 0.
constexpr FlipFlopLook toggle{.frames = {"ff_04_0", 5, toggle_order}, .transition_time = 0.1};

// Shared by the LEDs, the STORE lamp and the LOAD and SAVE buttons, each with a time of its own.
constexpr Frames lamp{"ff_18_0", 5};
constexpr PushButtonLook lamp_button{.frames = lamp, .animation_time = 0.2};

/// A press that eases out: 4x / (3x + 1) of the way through the pictures at x of the way through the frames.
constexpr int memory_order[] = {0, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4};
// The order has 12 frames for 5 pictures. Frame 4 is x = 4/11, which gives 0.696 of the way, or
// 2.78 of 4 steps, so picture 3. Frame 7 gives exactly 3.5 and is rounded up to 4, where the press
// rests until the end.
constexpr PushButtonLook first_memory{.frames = {"pb_11_0", 5, memory_order}, .animation_time = 1.0};

} // namespace

// clang-format off
constexpr Skin skin{
    .pictures = pictures,
    .fonts = fonts,
    .screen = screen,
    .background = "bkg_23",
    .cells = cells,
    .knob = knob,
    .led = FlipFlopLook{.frames = lamp, .transition_time = 0.1},
    .info = {
        .cell = info_cell,
        .setup_button = {setup_button, {.frames = {"pb_53_0", 2}}},
        .line = {info_line, {.font = 0, .colour = 0x000000}},
    },
    .edit = {
        .cell = edit_cell,
        .name_box = {name_box, name_display},
        .value_box = {value_box, value_display},
        .unit_box = {unit_box, value_display},
    },
    .presets = {
        .cell = presets_cell,
        .memory_buttons = make_memory_buttons(memory_button, first_memory),
        .mode = {memory_mode, {.frames = lamp, .transition_time = 0.05}},
        .load_button = {load_button, lamp_button},
        .save_button = {save_button, lamp_button},
        .fade_time = {fade_time, KnobLook{
            .frames = {"kn_08", 1},
            .drag = "arw_06",
            .pointer = "kn_08_spn",
            .pointer_radius = fade_time_pointer_radius,
        }},
        .fade_box = {fade_box, number_display},
    },
    .tempo = {
        .cell = tempo_cell,
        .spin = {tempo_spin, {.up = "sp_02_up_0", .drag = "sp_02_hnd_0", .down = "sp_02_dwn_0"}},
        .box = {tempo_box, number_display},
        .sync = {tempo_sync, toggle},
    },
    .effect = {
        .cell = effect_cell,
        .dry_wet = {dry_wet, knob},
        .amount = amount,
    },
    .lfo = {
        .cell = lfo_cell,
        .period = lfo_period,
        .depth = lfo_depth,
        .waveform = {lfo_waveform, {"sw_04_0", waveform_of_picture, "sw_04_p"}},
        .led = lfo_led,
    },
    .env = {
        .cell = env_cell,
        .amount = env_amount,
        .attack = env_attack,
        .release = env_release,
        .led = env_led,
    },
    .delay = {
        .cell = delay_cell,
        .routing = {delay_routing, toggle},
        .time = delay_time,
        .feedback = delay_feedback,
        .led = delay_led,
    },
    .web = {.product_id = 36, .skin_code = "1"},
};
// clang-format on

} // namespace skins::small
