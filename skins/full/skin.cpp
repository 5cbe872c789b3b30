/*
 * Describes the full skin as one compile-time constant that joins the places from the layout with
 * names from the picture table. A strip of frames is given by its first picture and a count, so
 * both have to agree with that table. The knob's look stands once, and the single knobs, such as
 * amount or lfo_period, add just a placement. Including skin.h matters for linkage: its extern
 * declaration makes skin visible to other sources, which a constexpr variable at namespace scope
 * otherwise isn't.
 */
#include "skins/full/skin.h"

#include "skins/full/layout.h"
#include "skins/full/pictures.h"

namespace skins::full {
namespace {

using namespace layout;

// Together these cover the whole screen, and each section of the skin below names one of them as
// its own.
constexpr Area cells[] = {info_cell, presets_cell, tempo_cell, effect_cell,
                          edit_cell, delay_cell,   env_cell,   lfo_cell};

// The font is an index into fonts, where 0 is font_02. The two looks below take their colour from
// here, so a change reaches them too; the info line sets its own.
constexpr TextLook display{.font = 0, .colour = 0x50A534};
constexpr TextLook tempo_display{.font = 0, .colour = display.colour, .alignment = pengui::Alignment::right};
/// A picture shows the name, so the text gets no room.
constexpr TextLook name_display{.font = 0, .colour = display.colour, .text_area = Area{0, 0, 1, 1}};

// Shared by the setup, load, save and memory buttons, whose pictures run from _0 to _3. Another
// count needs new pictures for all eleven buttons.
constexpr int button_frames = 4;
// For the load and save buttons; the memory buttons set 0.3 themselves.
constexpr double bank_button_time = 0.2;

} // namespace

// clang-format off
constexpr Skin skin{
    .pictures = pictures,
    .fonts = fonts,
    .screen = screen,
    .background = "bkg_26",
    .cells = cells,
    .knob = {
        .frames = {"kn_28_0", knob_nbr_frames},
        .frames_angle_start = knob_frames_angle_start,
        .frames_angle_span = knob_frames_angle_span,
        .rotate_frames = true,
        .background = "kn_28_p",
        .active = "kn_28_s",
        .drag = "arw_06",
        .pointer = "kn_28_spn",
        .pointer_radius = knob_pointer_radius,
        .rotate_pointer = true,
    },
    .info = {
        .cell = info_cell,
        .setup_button = {setup_button, {.frames = {"pb_66_0", button_frames}}},
        .line = {info_line, {.font = 0, .colour = 0x000000}},
    },
    .edit = {
        .cell = edit_cell,
        .name_box = {name_box, name_display},
        .value_box = {value_box, display},
        .unit_box = {unit_box, display},
        .name_pictures = "tb_02_00",
    },
    .presets = {
        .cell = presets_cell,
        .memory_buttons =
            make_memory_buttons(memory_button, {.frames = {"pb_56_0", button_frames}, .animation_time = 0.3}),
        .mode = {memory_mode, {.frames = {"ff_20_0", 3}, .transition_time = 0.05}},
        .load_button = {load_button, {{"pb_64_0", button_frames}, bank_button_time}},
        .save_button = {save_button, {{"pb_65_0", button_frames}, bank_button_time}},
        .fade_time = {fade_time, FaderLook{
            .handle = "fd_12",
            .travel = fade_time_travel,
            .background = "fd_12_p",
            .drag = "arw_05",
        }},
        .fade_box = {fade_box, display},
    },
    .tempo = {
        .cell = tempo_cell,
        .spin = {tempo_spin, {.up = "sp_05_up_0", .drag = "sp_05_hnd_0", .down = "sp_05_dwn_0"}},
        .box = {tempo_box, tempo_display},
        .sync = {tempo_sync, {.frames = {"ff_21_0", 2}, .transition_time = 0.01}},
    },
    .effect = {
        .cell = effect_cell,
        .dry_wet = {dry_wet, FaderLook{
            .handle = "fd_13",
            .travel = dry_wet_travel,
            .background = "fd_13_p",
            .active = "fd_13_s",
            .drag = "arw_05",
        }},
        .amount = amount,
    },
    .lfo = {
        .cell = lfo_cell,
        .period = lfo_period,
        .depth = lfo_depth,
        .waveform = {lfo_waveform, {"sw_05_0", waveform_of_picture, "sw_05_p"}},
    },
    .env = {
        .cell = env_cell,
        .amount = env_amount,
        .attack = env_attack,
        .release = env_release,
    },
    .delay = {
        .cell = delay_cell,
        .routing = {delay_routing, {.frames = {"ff_19_0", 5}, .transition_time = 0.5, .background = "ff_19_p"}},
        .time = delay_time,
        .feedback = delay_feedback,
    },
    .web = {.product_id = 33, .skin_code = "0"},
};
// clang-format on

} // namespace skins::full
