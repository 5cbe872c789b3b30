/*
 * Places a picture in its owner's coordinates and passes the drawing on to the data, adding the
 * origin to each position. The origin has no field of its own: set_origin() stores it as the
 * offset of the bounding box, and get_origin() reads it back from there. Call set_data() first,
 * because it resets both the frame and the origin. Without data the drawing calls do nothing.
 */
#include "gui_toolkit/picture.h"

#include "gui_toolkit/rotation.h"

#include <cmath>

namespace pengui {
namespace {

constexpr float min_angle = 1e-9F;

struct Position {
    double x;
    double y;
};

/// The position in a picture that the owner's (x, y) shows, once the picture is turned by `angle`.
Position to_picture(double x, double y, Point origin, float angle = 0) {
    if (angle == 0) {
        return {x + origin.x, y + origin.y};
    }
    const auto [c, s] = Rotation(angle);
    // Must turn the same way as the sampling in PicDataInterface::draw_rotated_opacity(), which
    // continues from this corner. With c = 0 and s = 1, (10, 0) becomes (0, 10) plus the origin.
    return {x * c - y * s + origin.x, x * s + y * c + origin.y};
}

/// For the drawings that drop fractions, where a hair below a whole pixel would cost a whole one.
Position snapped(Position position) {
    const std::optional<Point> whole = PicDataInterface::snap(position.x, position.y);
    // For example, 4.9999999999 becomes 5, where flooring would give 4.
    return whole ? to_picture(0, 0, *whole) : position;
}

} // namespace

void Picture::set_data(const PicDataInterface* data) {
    data_ = data;
    frame_ = Rect::at({}, get_data_size());
    set_box(frame_);
}

void Picture::set_frame(const Rect& frame) {
    const Rect clipped = frame.intersection(Rect::at({}, get_data_size()));
    // A frame that misses the picture can give an intersection with its edges in reverse order,
    // which is replaced by an empty one.
    frame_ = clipped.x1 < clipped.x0 || clipped.y1 < clipped.y0 ? Rect{} : clipped;
}

void Picture::set_origin(Point origin) {
    // A picture of 40 by 30 with origin (20, 15) gets the box from (-20, -15) to (20, 15).
    set_box(Rect::at({}, get_data_size()) - origin);
}

Point Picture::get_origin() const {
    return has_box() ? Point{} - get_box().top_left() : Point{};
}

bool Picture::is_inside(Point point) const {
    // The box covers the whole picture, so the frame is tested as well, in picture coordinates.
    return BoundingBoxDefaultChecker::is_inside(point) && frame_.contains(point + get_origin());
}

void Picture::draw(const Rect& area, RenderingBufferInterface& buffer) const {
    if (has_data()) {
        data_->draw(area + get_origin(), buffer, frame_);
    }
}

void Picture::draw_mul(const Rect& area, RenderingBufferInterface& buffer) const {
    if (has_data()) {
        data_->draw_mul(area + get_origin(), buffer, frame_);
    }
}

void Picture::draw_add(const Rect& area, RenderingBufferInterface& buffer) const {
    if (has_data()) {
        data_->draw_add(area + get_origin(), buffer, frame_);
    }
}

void Picture::draw_opacity(const Rect& area, RenderingBufferInterface& buffer, float opacity) const {
    draw_at_opacity(area.x0, area.y0, area.size(), buffer, opacity);
}

void Picture::draw_at(double x, double y, Point size, RenderingBufferInterface& buffer) const {
    if (has_data()) {
        const Position corner = to_picture(x, y, get_origin());
        data_->draw_snapped(corner.x, corner.y, size, buffer, frame_);
    }
}

void Picture::draw_mul_at(double x, double y, Point size, RenderingBufferInterface& buffer) const {
    if (has_data()) {
        const Position corner = snapped(to_picture(x, y, get_origin()));
        data_->draw_mul_at(corner.x, corner.y, size, buffer, frame_);
    }
}

void Picture::draw_add_at(double x, double y, Point size, RenderingBufferInterface& buffer) const {
    if (has_data()) {
        const Position corner = snapped(to_picture(x, y, get_origin()));
        data_->draw_add_at(corner.x, corner.y, size, buffer, frame_);
    }
}

void Picture::draw_at_opacity(double x, double y, Point size, RenderingBufferInterface& buffer,
                              float opacity) const {
    if (has_data()) {
        const Position corner = to_picture(x, y, get_origin());
        // Needs no snapping here: pictures without alpha snap in their own draw_at_opacity(), and
        // those with alpha use the fractions.
        data_->draw_at_opacity(corner.x, corner.y, size, buffer, frame_, opacity);
    }
}

void Picture::draw_rotated(double x, double y, Point size, float angle,
                           RenderingBufferInterface& buffer) const {
    // Pictures without alpha draw nothing when rotated, so an angle this close to 0 has to take
    // the unrotated path for them to show.
    if (std::abs(angle) < min_angle) {
        draw_at(x, y, size, buffer);
    } else {
        draw_rotated_opacity(x, y, size, angle, buffer, 1);
    }
}

void Picture::draw_rotated_opacity(double x, double y, Point size, float angle,
                                   RenderingBufferInterface& buffer, float opacity) const {
    if (std::abs(angle) < min_angle) {
        draw_at_opacity(x, y, size, buffer, opacity);
    } else if (has_data()) {
        const Position corner = to_picture(x, y, get_origin(), angle);
        // The size is not passed on, as the rotated drawing is bounded by the buffer and the
        // turned frame.
        data_->draw_rotated_opacity(corner.x, corner.y, angle, buffer, frame_, opacity);
    }
}

} // namespace pengui
