/*
 * Holds the behaviour of pictures that cannot be drawn between pixels: fractions are dropped,
 * opacity is ignored and a rotation draws nothing. Pictures with alpha override draw_at(),
 * draw_at_opacity() and draw_rotated_opacity(). The helpers draw_snapped() and draw_rotated() are
 * not virtual but call those that are, so they reach the overrides too.
 */
#include "gui_toolkit/pic_data_interface.h"

#include "foundation/math/rounding.h"

#include <cmath>

namespace pengui {
namespace {

Rect get_whole_pixel_view(double x, double y, Point size) {
    // Rounding down, not towards zero, keeps the steps even across 0: -0.25 becomes -1.
    return Rect::at({qrv::math::floor_int(x), qrv::math::floor_int(y)}, size);
}

} // namespace

void PicDataInterface::draw_at(double x, double y, Point size, RenderingBufferInterface& buffer,
                               const Rect& frame) const {
    draw(get_whole_pixel_view(x, y, size), buffer, frame);
}

void PicDataInterface::draw_at_opacity(double x, double y, Point size, RenderingBufferInterface& buffer,
                                       const Rect& frame, float /*opacity*/) const {
    // Snapping first keeps a position a hair below a whole pixel from being floored to the one
    // before.
    draw_snapped(x, y, size, buffer, frame);
}

void PicDataInterface::draw_mul_at(double x, double y, Point size, RenderingBufferInterface& buffer,
                                   const Rect& frame) const {
    draw_mul(get_whole_pixel_view(x, y, size), buffer, frame);
}

void PicDataInterface::draw_add_at(double x, double y, Point size, RenderingBufferInterface& buffer,
                                   const Rect& frame) const {
    draw_add(get_whole_pixel_view(x, y, size), buffer, frame);
}

void PicDataInterface::draw_snapped(double x, double y, Point size, RenderingBufferInterface& buffer,
                                    const Rect& frame) const {
    if (const std::optional<Point> corner = snap(x, y)) {
        draw(Rect::at(*corner, size), buffer, frame);
    } else {
        draw_at(x, y, size, buffer, frame);
    }
}

std::optional<Point> PicDataInterface::snap(double x, double y) {
    constexpr double relative_tolerance = 1e-9;
    const auto is_near = [](int whole, double exact) {
        // The tolerance grows with the coordinate: at 100 it is 1e-7, so 99.99999995 snaps. At 0
        // it is 0, and only an exact 0 does.
        return std::abs(whole - exact) <= std::abs(whole) * relative_tolerance;
    };
    const Point nearest{qrv::math::round_int(x), qrv::math::round_int(y)};
    // Both coordinates must be near, since a fraction in either one needs draw_at().
    return is_near(nearest.x, x) && is_near(nearest.y, y) ? std::optional(nearest) : std::nullopt;
}

void PicDataInterface::draw_rotated(double x, double y, float angle, RenderingBufferInterface& buffer,
                                    const Rect& frame) const {
    draw_rotated_opacity(x, y, angle, buffer, frame, 1);
}

void PicDataInterface::draw_rotated_opacity(double /*x*/, double /*y*/, float /*angle*/,
                                            RenderingBufferInterface& /*buffer*/, const Rect& /*frame*/,
                                            float /*opacity*/) const {}

} // namespace pengui
