#include "gui_toolkit/controls/layer_painter.h"

#include <cmath>

namespace pengui {

namespace {

constexpr float least_visible_opacity = 1.0F / 256;
constexpr float least_full_opacity = 255.0F / 256;

/// An offset on this grid adds to a tile's corner without rounding. Any other could leave a different
/// fraction of a pixel in each tile, and with it a seam.
double on_grid(double offset) {
    constexpr double steps_per_pixel = 65536;
    return std::round(offset * steps_per_pixel) / steps_per_pixel;
}

} // namespace

LayerPainter::LayerPainter(const Redraw& redraw, Point origin)
    : buffer_(&redraw.buffer), tile_(redraw.area - origin) {}

LayerPainter LayerPainter::with_opacity(float opacity) const {
    LayerPainter painter = *this;
    painter.opacity_ = opacity;
    return painter;
}

LayerPainter LayerPainter::moved_by(Offset offset) const {
    LayerPainter painter = *this;
    painter.offset_ = {offset_.x + on_grid(offset.x), offset_.y + on_grid(offset.y)};
    return painter;
}

void LayerPainter::draw_rotated(const Picture& picture, double angle) const {
    if (!picture.has_data() || opacity_ < least_visible_opacity) {
        return;
    }
    const double x = tile_.x0 - offset_.x;
    const double y = tile_.y0 - offset_.y;
    if (opacity_ >= least_full_opacity) {
        picture.draw_rotated(x, y, tile_.size(), static_cast<float>(angle), *buffer_);
    } else {
        picture.draw_rotated_opacity(x, y, tile_.size(), static_cast<float>(angle), *buffer_, opacity_);
    }
}

} // namespace pengui
