/*
 * Fills four strips, each one pixel thick and cut to the buffer, so a side that lies outside the
 * buffer is not drawn.
 */
#include "gui_toolkit/outline_rect.h"

#include <algorithm>

namespace pengui {

void OutlineRect::draw(RenderingBufferInterface& buffer, const Rect& rect) const {
    const Rect visible = rect.intersection(Rect::at({}, buffer.get_size()));
    const Rect sides[] = {{rect.x0, rect.y0, rect.x1, rect.y0 + 1},
                          {rect.x0, rect.y1 - 1, rect.x1, rect.y1},
                          {rect.x0, rect.y0, rect.x0 + 1, rect.y1},
                          {rect.x1 - 1, rect.y0, rect.x1, rect.y1}};
    for (const Rect& side : sides) {
        // Since visible is also bounded by rect, an empty rect draws nothing, though its sides are
        // still one pixel thick.
        const Rect shown = side.intersection(visible);
        for (int y = shown.y0; y < shown.y1 && !shown.is_empty(); ++y) {
            std::ranges::fill(buffer.get_run({shown.x0, y}, shown.width()), colour_);
        }
    }
}

} // namespace pengui
