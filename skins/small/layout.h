/*
 * Fixes where everything on the small skin's screen stands. The screen is cut into eight cells in
 * two rows, and a placement names its cell, a position in that cell and a box around that
 * position. Both the skin's description and the painted panel read these constants, so a change
 * here moves a control and its print together. Panel coordinates that are typed as numbers do not
 * follow.
 */
#pragma once

#include "editor/product/placement.h"

namespace skins::small::layout {

// The cells below tile this area without a gap: the upper row is 54 high, the lower 76, and each
// x1 is the next cell's x0. Whoever moves a border must change both neighbours.
inline constexpr Area screen{0, 0, 642, 130};

inline constexpr Area info_cell{0, 0, 112, 54};
inline constexpr Area edit_cell{112, 0, 254, 54};
inline constexpr Area tempo_cell{254, 0, 402, 54};
inline constexpr Area presets_cell{402, 0, 642, 54};
inline constexpr Area effect_cell{0, 54, 143, 130};
inline constexpr Area lfo_cell{143, 54, 344, 130};
inline constexpr Area env_cell{344, 54, 494, 130};
inline constexpr Area delay_cell{494, 54, 642, 130};

// The box goes one further to the right than to the left, so its width of 39 is odd and has a
// middle column.
inline constexpr Area knob_box{-19, -19, 20, 23};
inline constexpr Area toggle_box{-7, -6, 8, 12};
inline constexpr Area led_box{-8, -8, 9, 9};
/// A lamp that is a button, with the label under it.
inline constexpr Area lamp_button_box{-12, -8, 13, 20};

/// The knob's frames cover a little more than its turn, so that the highest value does not wrap to the first.
inline constexpr int knob_nbr_frames = 97;
inline constexpr float knob_frames_angle_start = knob_angle_start;
inline constexpr float knob_frames_angle_span = -0.757732F;

inline constexpr Placement setup_button{info_cell, {82, 38}, {0, 0, 57, 14}};
inline constexpr Placement info_line{info_cell, {0, 2}, {0, 0, 112, 12}};

constexpr Placement memory_button(int index) {
    // Four buttons to a row, 16 apart, with boxes 13 wide. Index 5 is column 1 of row 1, at {33,
    // 38}. Indexes from 8 up would be centred on the lower border of the cell or beyond it.
    return {presets_cell, {17 + 16 * (index % 4), 22 + 16 * (index / 4)}, {-6, -6, 7, 7}};
}
inline constexpr Placement memory_mode{presets_cell, {89, 24}, lamp_button_box};
inline constexpr Placement load_button{presets_cell, {180, 24}, lamp_button_box};
inline constexpr Placement save_button{presets_cell, {209, 24}, lamp_button_box};
inline constexpr Placement fade_time{presets_cell, {149, 31}, {-13, -13, 14, 14}};
inline constexpr float fade_time_pointer_radius = 8.0F;
// The box hangs to the left of its position, which is thus the edge where the right-aligned digits
// end.
inline constexpr Placement fade_box{presets_cell, {131, 28}, {-24, 0, 0, 15}};

inline constexpr Placement tempo_spin{tempo_cell, {121, 29}, {-13, -14, 14, 17}};
inline constexpr Placement tempo_box{tempo_cell, {38, 25}, {0, 0, 62, 15}};
inline constexpr Placement tempo_sync{tempo_cell, {24, 23}, toggle_box};

inline constexpr Placement dry_wet{effect_cell, {68, 45}, knob_box};
inline constexpr Placement amount{effect_cell, {113, 45}, knob_box};

inline constexpr Placement name_box{edit_cell, {17, 21}, {0, 0, 112, 11}};
// Value and unit share one line under the name: 82 + 30 is the name box's 112. The panel draws its
// divider where the two meet, so they should change together.
inline constexpr Placement value_box{edit_cell, {17, 34}, {0, 0, 82, 9}};
inline constexpr Placement unit_box{edit_cell, {99, 34}, {0, 0, 30, 9}};

inline constexpr Placement delay_led{delay_cell, {13, 8}, led_box};
inline constexpr Placement delay_routing{delay_cell, {117, 41}, toggle_box};
inline constexpr Placement delay_time{delay_cell, {29, 45}, knob_box};
inline constexpr Placement delay_feedback{delay_cell, {75, 45}, knob_box};

inline constexpr Placement env_led{env_cell, {13, 8}, led_box};
inline constexpr Placement env_amount{env_cell, {28, 45}, knob_box};
inline constexpr Placement env_attack{env_cell, {74, 45}, knob_box};
inline constexpr Placement env_release{env_cell, {120, 45}, knob_box};

inline constexpr Placement lfo_led{lfo_cell, {13, 8}, led_box};
inline constexpr Placement lfo_period{lfo_cell, {29, 45}, knob_box};
inline constexpr Placement lfo_depth{lfo_cell, {74, 45}, knob_box};
inline constexpr Placement lfo_waveform{lfo_cell, {106, 29}, {0, 0, 87, 27}};

} // namespace skins::small::layout
