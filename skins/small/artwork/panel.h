#pragma once

#include "skins/artwork/canvas.h"

namespace artwork::small {

inline constexpr double knob_scale_inner = 14.8;
inline constexpr double knob_scale_outer = 16.8;
inline constexpr double lamp_radius = 5;

/// Everything on the screen that never changes.
void draw_panel(Canvas& canvas);

} // namespace artwork::small
