#pragma once

#include "editor/services/picture_table.h"

namespace skins::full {

// clang-format off
inline constexpr mppi::PictureEntry pictures[] = {
    // Drag markers: along a track, round, and both
    {"arw_05", 6, 6}, {"arw_06", 9, 9}, {"arw_07", 13, 13},
    // Dry/wet fader: handle, track, active mark
    {"fd_13", 9, 8}, {"fd_13_p", 14, 8}, {"fd_13_s", 13, 7},
    // Fade-time fader: handle, track
    {"fd_12", 5, 7}, {"fd_12_p", 8, 8},
    // Routing switch from "Feedback" to "Direct", then its plate
    {"ff_19_0", 16, 1}, {"ff_19_1", 16, 0}, {"ff_19_2", 18, 3},
    {"ff_19_3", 18, 21}, {"ff_19_4", 17, 27}, {"ff_19_p", 21, 42},
    // Memory mode key, from recall to store
    {"ff_20_0", 9, 11}, {"ff_20_1", 9, 11}, {"ff_20_2", 9, 11},
    // Tempo sync switch, off and on
    {"ff_21_0", 37, 14}, {"ff_21_1", 37, 14},
    // Spare knob: body, active mark
    {"kn_27", 19, 19}, {"kn_27_s", 19, 18},
    // Tempo spin, each part at rest and pressed
    {"sp_05_dwn_0", 11, -8}, {"sp_05_dwn_1", 11, -8},
    {"sp_05_hnd_0", 11, 7}, {"sp_05_hnd_1", 11, 7},
    {"sp_05_up_0", 11, 16}, {"sp_05_up_1", 11, 16},
    // Memory buttons 1 to 8, from rest to pressed
    {"pb_56_0", 11, 10}, {"pb_56_1", 11, 10}, {"pb_56_2", 11, 10}, {"pb_56_3", 11, 10},
    {"pb_57_0", 11, 10}, {"pb_57_1", 11, 10}, {"pb_57_2", 11, 10}, {"pb_57_3", 11, 10},
    {"pb_58_0", 11, 10}, {"pb_58_1", 11, 10}, {"pb_58_2", 11, 10}, {"pb_58_3", 11, 10},
    {"pb_59_0", 11, 10}, {"pb_59_1", 11, 10}, {"pb_59_2", 11, 10}, {"pb_59_3", 11, 10},
    {"pb_60_0", 11, 10}, {"pb_60_1", 11, 10}, {"pb_60_2", 11, 10}, {"pb_60_3", 11, 10},
    {"pb_61_0", 11, 10}, {"pb_61_1", 11, 10}, {"pb_61_2", 11, 10}, {"pb_61_3", 11, 10},
    {"pb_62_0", 11, 10}, {"pb_62_1", 11, 10}, {"pb_62_2", 11, 10}, {"pb_62_3", 11, 10},
    {"pb_63_0", 11, 10}, {"pb_63_1", 11, 10}, {"pb_63_2", 11, 10}, {"pb_63_3", 11, 10},
    // Load, save and setup buttons, from rest to pressed
    {"pb_64_0", 0, 0}, {"pb_64_1", 0, 0}, {"pb_64_2", 0, 0}, {"pb_64_3", 0, 0},
    {"pb_65_0", 0, 0}, {"pb_65_1", 0, 0}, {"pb_65_2", 0, 0}, {"pb_65_3", 0, 0},
    {"pb_66_0", 0, 0}, {"pb_66_1", 0, 0}, {"pb_66_2", 0, 0}, {"pb_66_3", 0, 0},
    // Waveform switch: the lit keys, then all of them unlit
    {"sw_05_0", 0, 0}, {"sw_05_1", -19, 0}, {"sw_05_2", -38, 0},
    {"sw_05_3", -57, 0}, {"sw_05_4", -76, 0}, {"sw_05_5", 0, -18},
    {"sw_05_6", -19, -18}, {"sw_05_7", -38, -18}, {"sw_05_8", -57, -18},
    {"sw_05_9", -76, -18}, {"sw_05_p", 0, 0},
    // Names of parameters 1 to 11
    {"tb_02_00", 31, 30}, {"tb_02_01", 29, 34}, {"tb_02_02", 28, 34}, {"tb_02_03", 29, 33},
    {"tb_02_04", 29, 33}, {"tb_02_05", 27, 32}, {"tb_02_06", 28, 34}, {"tb_02_07", 28, 34},
    {"tb_02_08", 28, 34}, {"tb_02_09", 28, 31}, {"tb_02_10", 26, 33},
    // Knob: frames, scale, active mark, pointer
    {"kn_28_0", 19, 20}, {"kn_28_1", 20, 20}, {"kn_28_2", 20, 19}, {"kn_28_3", 20, 20},
    {"kn_28_4", 20, 20}, {"kn_28_5", 20, 20}, {"kn_28_6", 20, 20}, {"kn_28_7", 20, 20},
    {"kn_28_p", 23, 23}, {"kn_28_s", 25, 25}, {"kn_28_spn", 0, 1},
    // Panel
    {"bkg_26", 0, 0},
    // Automation marks
    {"tl_01_0", 5, 5}, {"tl_01_1", 5, 5},
};
// clang-format on

inline constexpr const char* fonts[] = {"font_02"};

} // namespace skins::full
