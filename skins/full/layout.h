/*
 * Holds the geometry of the full skin in pixels, shared by the skin description and the artwork.
 * The cells tile the 380 by 450 screen without gaps or overlaps. A placement names a cell, a
 * position counted from that cell's corner and a box around this position, so moving a cell takes
 * its controls along.
 */
#pragma once

#include "editor/product/placement.h"

namespace skins::full::layout {

inline constexpr Area screen{0, 0, 380, 450};

inline constexpr Area info_cell{0, 0, 190, 85};
inline constexpr Area presets_cell{190, 0, 380, 85};
inline constexpr Area tempo_cell{0, 85, 115, 215};
inline constexpr Area effect_cell{115, 85, 265, 215};
inline constexpr Area edit_cell{265, 85, 380, 215};
inline constexpr Area delay_cell{0, 215, 380, 290};
inline constexpr Area env_cell{0, 290, 380, 375};
inline constexpr Area lfo_cell{0, 375, 380, 450};

// The far edges are exclusive, so this is 51 by 51, with 25 pixels on either side of the pivot's
// own.
inline constexpr Area knob_box{-25, -25, 26, 26};
/// The knob's frames cover the turn from one ridge of its grip to the next, and repeat.
inline constexpr int knob_nbr_frames = 8;
inline constexpr float knob_frames_angle_start = 0.0F;
// In turns: the 8 frames step by 1/56, and the one after the last, at 1/7, would look like the
// first again.
inline constexpr float knob_frames_angle_span = 1.0F / 7;
inline constexpr float knob_pointer_radius = 15.0F;

// This button and the line below serve the skin's info section but lie in the cells of the presets
// and the LFO.
inline constexpr Placement setup_button{presets_cell, {111, 3}, {0, 0, 51, 20}};
inline constexpr Placement info_line{lfo_cell, {0, 60}, {0, 0, 380, 12}};

// For an index from 0 to 7. The step of 22 equals the box's width, so neighbours touch without
// overlapping: button 0 takes 4 to 26 of the cell, button 1 takes 26 to 48.
constexpr Placement memory_button(int index) {
    return {presets_cell, {15 + 22 * index, 32}, {-11, -10, 11, 13}};
}
inline constexpr Placement memory_mode{presets_cell, {20, 56}, {-9, -11, 10, 13}};
inline constexpr Placement load_button{presets_cell, {13, 3}, {0, 0, 48, 20}};
inline constexpr Placement save_button{presets_cell, {62, 3}, {0, 0, 48, 20}};
inline constexpr Placement fade_time{presets_cell, {39, 53}, {-8, -8, 96, 13}};
inline constexpr int fade_time_travel = 85;
inline constexpr Placement fade_box{presets_cell, {133, 49}, {0, 0, 30, 12}};

inline constexpr Placement tempo_spin{tempo_cell, {102, 88}, {-11, -16, 12, 18}};
inline constexpr Placement tempo_box{tempo_cell, {36, 83}, {0, 0, 51, 12}};
inline constexpr Placement tempo_sync{tempo_cell, {69, 44}, {-37, -14, 39, 15}};

inline constexpr Placement dry_wet{effect_cell, {20, 17}, {-14, -8, 124, 13}};
inline constexpr int dry_wet_travel = 108;
inline constexpr Placement amount{effect_cell, {74, 90}, knob_box};

inline constexpr Placement name_box{edit_cell, {43, 68}, {-31, -34, 43, 32}};
inline constexpr Placement value_box{edit_cell, {0, 102}, {0, 0, 88, 12}};
inline constexpr Placement unit_box{edit_cell, {0, 115}, {0, 0, 88, 12}};

inline constexpr Placement delay_routing{delay_cell, {188, 39}, {-21, -42, 26, 43}};
inline constexpr Placement delay_time{delay_cell, {137, 42}, knob_box};
inline constexpr Placement delay_feedback{delay_cell, {239, 42}, knob_box};

inline constexpr Placement env_amount{env_cell, {137, 34}, knob_box};
inline constexpr Placement env_attack{env_cell, {189, 34}, knob_box};
inline constexpr Placement env_release{env_cell, {239, 34}, knob_box};

inline constexpr Placement lfo_period{lfo_cell, {109, 33}, knob_box};
inline constexpr Placement lfo_depth{lfo_cell, {267, 33}, knob_box};
// Five keys of 19 fill the width of 95; the origins of the sw_05 pictures step by the same 19.
inline constexpr Placement lfo_waveform{lfo_cell, {141, 16}, {0, 0, 95, 33}};

} // namespace skins::full::layout
