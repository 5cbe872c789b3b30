#pragma once

#include "skins/artwork/canvas.h"

namespace artwork::full {

/// Everything on the screen that never changes.
void draw_panel(Canvas& canvas);

} // namespace artwork::full
