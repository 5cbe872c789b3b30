/*
 * Turns the value into one angle, from which both the body's frame and the pointer's place are
 * worked out. Presses are judged against the body's box instead, where the two lower corners give
 * opposite spins.
 */
#include "gui_toolkit/controls/knob.h"

#include <cmath>
#include <numbers>

namespace pengui {

namespace {

constexpr double radians_per_turn = 2 * std::numbers::pi;

} // namespace

void Knob::set_angle_range(float start, float span) {
    // The angle is start + span * value: a start of 0.625 and a span of -0.75 put value 0.5 at
    // 0.25 turns, straight up.
    angle_start_ = start;
    angle_span_ = span;
}

std::optional<float> Knob::spin_at(Point press) const {
    if (angle_span_ == 0) {
        return std::nullopt;
    }
    const Picture first_frame = frames_.shown(0);
    // Without a visible first frame the control's own box stands in for the body.
    const Rect body = first_frame.has_data() ? first_frame.get_box() : get_box();
    const auto [x, y] = press - body.top_left();
    const auto [width, height] = body.size();

    // The corners lie below the diagonals that cut a third off each side and off each end of the bottom.
    const int depth = 3 * y * width;
    // A positive span raises the value anticlockwise, a negative one clockwise, so the sign keeps
    // the left corner turning the knob anticlockwise either way.
    const float anticlockwise = angle_span_ > 0 ? 1.0F : -1.0F;
    // Multiplied out to stay in whole numbers: in a body of 90 by 90, a press at (10, 80) compares
    // 21600 with 18900 and is in the left corner.
    if (depth > (3 * x + 2 * width) * height) {
        return anticlockwise;
    }
    if (depth > (5 * width - 3 * x) * height) {
        return -anticlockwise;
    }
    return std::nullopt;
}

int Knob::on_redraw(const Redraw& redraw) {
    const LayerPainter painter = painter_for(redraw).with_opacity(get_opacity());
    const double turns = angle_start_ + angle_span_ * get_value();
    draw_background(painter);
    draw_frame(painter, turns);
    draw_pointer(painter, turns);
    draw_foreground(painter);
    draw_highlights(painter);
    draw_active_mark(painter);
    draw_drag_mark(painter);
    draw_picture_list(painter_for(redraw));
    return 0;
}

void Knob::draw_frame(const LayerPainter& painter, double turns) const {
    const int count = frames_.size();
    if (count == 0) {
        return;
    }
    // Half a frame is added because each frame stands for the angles on both sides of its own.
    const double cycles = (turns - frames_angle_start_) / frames_angle_span_ + 0.5 / count;
    const CyclePosition frame = locate_in_cycle(cycles, count);
    // The half frame added above is taken off again. With 4 frames over one turn from 0, 0.3 turns
    // gives index 1 and fraction 0.7, leaving 0.25 * 0.2 = 0.05 turns beyond the frame's own 0.25.
    const double remaining_turns = static_cast<double>(frames_angle_span_) / count * (frame.fraction - 0.5);
    painter.draw_rotated(frames_.shown(frame.index), rotate_frames_ ? remaining_turns * radians_per_turn : 0);
}

void Knob::draw_pointer(const LayerPainter& painter, double turns) const {
    const double angle = turns * radians_per_turn;
    const double rotation = rotate_pointer_ ? angle : 0;
    // The sine is negated because y grows downwards on the screen.
    const LayerPainter at_pointer = painter.moved_by({radius_ * std::cos(angle), -radius_ * std::sin(angle)});
    // The shadow goes first to lie under the pointer, and its offset is not rotated, so it falls
    // the same way at every angle.
    at_pointer.moved_by(shadow_offset_).draw_rotated(pointer_shadow_, rotation);
    at_pointer.draw_rotated(pointer_, rotation);
}

} // namespace pengui
