/*
 * Places a handle along one axis according to the value, and sorts presses into drags and spins.
 * Hit testing, the cursor's home and the drawing all start from handle_position, so they agree on
 * where the handle is. Drawing uses two painters, one fixed and one moved with the handle, and the
 * flags pick which of them a layer gets.
 */
#include "gui_toolkit/controls/fader.h"

#include "foundation/math/rounding.h"

#include <algorithm>

namespace pengui {

using qrv::math::round_int;

std::optional<float> Fader::spin_at(Point press) const {
    const Point from_handle = press - handle_pixel();
    if (grab_anywhere_ || handle_.is_inside(from_handle)) {
        return std::nullopt;
    }
    // The spin grows with the distance as a share of the travel: at a travel of 200, a press 50
    // pixels along the axis gives 50.5 / 200 = 0.2525. Without travel the answer is 0, which
    // avoids a division by zero.
    const float distance = static_cast<float>(dot(along(), from_handle)) + 0.5F;
    return travel_ != 0 ? distance / static_cast<float>(travel_) : 0;
}

Point Fader::spin_axis() const {
    // The clamp reduces the travel to its sign, so a negative travel turns the axis round and a
    // zero travel leaves none.
    return along() * std::clamp(travel_, -1, 1);
}

PotInterface::DragAxes Fader::drag_axes() const {
    const Point across = vertical_ ? Point{1, 0} : Point{0, -1};
    return {along(), across, drag_range_ == same_as_travel ? travel_ : drag_range_};
}

Offset Fader::handle_position() const {
    // In single precision, so that a value which is meant to be on a pixel is drawn sharply.
    const double distance = static_cast<float>(get_value() * travel_);
    // The vertical origin is at value 1, since y grows downwards: with a travel of 200, value 0.25
    // puts the handle at y = 150.
    return vertical_ ? Offset{0, travel_ - distance} : Offset{distance, 0};
}

Point Fader::handle_pixel() const {
    const Offset position = handle_position();
    return {round_int(position.x), round_int(position.y)};
}

int Fader::on_redraw(const Redraw& redraw) {
    const Offset handle = handle_position();
    const LayerPainter fixed = painter_for(redraw).with_opacity(get_opacity());
    const LayerPainter at_handle = fixed.moved_by(handle);
    const LayerPainter& for_active_mark = active_follows_handle_ ? at_handle : fixed;

    draw_background(fixed);
    if (!active_on_top_) {
        draw_active_mark(for_active_mark);
    }
    draw_track(fixed);
    at_handle.draw(handle_);
    draw_foreground(fixed);
    draw_drag_mark(at_handle);
    draw_highlights(highlights_follow_handle_ ? at_handle : fixed);
    if (active_on_top_) {
        draw_active_mark(for_active_mark);
    }
    const Point list_offset{-round_int(-handle.x), -round_int(-handle.y)};
    // The list moves with the handle in whole pixels, and its new painter starts at full opacity.
    draw_picture_list(LayerPainter(redraw, get_position() + list_offset));
    return 0;
}

void Fader::draw_track(const LayerPainter& painter) const {
    const int count = static_cast<int>(track_pictures_.size());
    if (count == 0) {
        return;
    }
    const auto draw = [&](int index, double steps, double opacity) {
        const double distance = steps * track_length_ / count;
        painter.moved_by({along().x * distance, along().y * distance})
            .with_opacity(static_cast<float>(opacity))
            .draw(track_pictures_[index % count]);
    };
    // With 4 pictures, period 1 and phase 0, value 0.3 gives index 1 and fraction 0.2. Picture 1
    // is drawn 0.2 steps on at opacity 0.8, picture 2 0.8 steps back at 0.2.
    const auto [index, fraction] = locate_in_cycle((get_value() - track_phase_) / track_period_, count);
    draw(index, fraction, 1 - fraction);
    // At fraction 1 this picture would have no shift and full opacity, just as it is drawn first
    // at the next index, so the scroll does not jump. The index may reach the count here; the
    // modulo in draw wraps it.
    draw(index + 1, fraction - 1, fraction);
}

} // namespace pengui
