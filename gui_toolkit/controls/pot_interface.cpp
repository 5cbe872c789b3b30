#include "gui_toolkit/controls/pot_interface.h"

#include "foundation/system.h"

#include <cmath>
#include <utility>

namespace pengui {

namespace {

using State = PotBehaviour::State;

/// Pixels that the mouse may stray before it steers a spin.
constexpr int steering_dead_zone = 4;
/// Pixels from the press at which a steered spin, whose speed grows with their square, has the spin speed.
constexpr float steering_scale = 256;

} // namespace

void PotInterface::cancel() {
    const bool was_dragged = is_dragged();
    aim_cursor_home();
    engine_.stop();
    released_ = false;
    if (was_dragged) {
        invalidate_self();
    }
}

void PotInterface::set_opacity(float opacity) {
    if (std::exchange(opacity_, opacity) != opacity) {
        invalidate_self();
    }
}

int PotInterface::on_mouse_click(const MouseClick& click) {
    held_ = click.buttons != 0;
    if (!held_) {
        release();
    } else if (click.double_click != 0) {
        if (reset_to_default(tags::reset)) {
            // The first click's glide may still be running, and would take the value away again.
            cancel();
        }
    } else if (is_enabled() && (engine_.get_state() == State::idle || released_)) {
        press(click.point);
    }
    return 0;
}

int PotInterface::on_mouse_move(const MouseMove& move) {
    if (is_dragged()) {
        drag(move.point);
    } else if (engine_.get_state() == State::spin && !released_) {
        steer_spin(move.point);
    }
    return 0;
}

int PotInterface::on_mouse_capture_lost(const MouseCaptureLost&) {
    // The release will go to whoever has the mouse now, so this has to stand in for it.
    if (engine_.is_capturing()) {
        engine_.forget_capture();
        held_ = false;
        release();
    }
    return 0;
}

int PotInterface::on_notify(const Notify& tick) {
    if (held_) {
        begin_gesture(tags::gesture);
    }

    // A tick in the same millisecond as the last mouse move changes nothing, though the glide is not over.
    const bool time_has_passed = tick.time > engine_.get_last_time();
    double value = get_value();
    if (advance(value, tick.time)) {
        change_value(value, held_ || engine_.is_direct_spin() ? tags::gesture : tags::glide);
    } else if (released_ && time_has_passed) {
        cancel();
    }
    return 0;
}

void PotInterface::on_value_from_outside() {
    // Somebody else has written the parameter since the pot was let go, so its glide would take it back.
    if (released_) {
        cancel();
    }
}

void PotInterface::press(Point point) {
    cancel();
    // The user aims at what the pot shows, and moves what its model holds.
    const std::optional<float> spin = spin_at(to_local(point));
    tell_pressed(tags::gesture);
    if (spin) {
        press_point_ = point;
        requested_speed_ = *spin * spin_speed_;
        engine_.start_spin();
    } else {
        engine_.start_drag(get_value());
    }
}

void PotInterface::release() {
    end_gesture(tags::gesture);
    const bool was_dragged = is_dragged();
    aim_cursor_home();
    engine_.release();
    released_ = true;
    if (was_dragged) {
        invalidate_self();
    }
}

void PotInterface::drag(Point reported) {
    const DragAxes axes = drag_axes();
    engine_.move(dot(axes.along, reported), dot(axes.across, reported), axes.range, fine_factor_);
    double value = get_value();
    if (engine_.tick(value, sys::get_time_s())) {
        change_value(value, tags::gesture);
    }
}

void PotInterface::steer_spin(Point point) {
    const int distance = dot(spin_axis(), point - press_point_);
    if (std::abs(distance) > steering_dead_zone) {
        const float share = static_cast<float>(distance) / steering_scale;
        requested_speed_ = std::abs(share) * share * spin_speed_;
        engine_.set_direct();
    }
}

bool PotInterface::advance(double& value, double now) {
    switch (engine_.get_state()) {
    case State::drag:
        return engine_.tick(value, now);
    case State::spin:
        return engine_.spin_tick(value, now, released_ ? 0 : requested_speed_);
    case State::idle:
        break;
    }
    return false;
}

void PotInterface::change_value(double value, int tag) {
    if (!set_value(value, tag)) {
        cancel();
    }
}

void PotInterface::aim_cursor_home() {
    if (const std::optional<Point> home = cursor_home()) {
        engine_.set_release_point(*home);
    }
}

void PotInterface::draw_active_mark(const LayerPainter& painter) const {
    if (is_active()) {
        painter.draw(active_picture_);
    }
}

void PotInterface::draw_drag_mark(const LayerPainter& painter) const {
    if (is_dragged()) {
        painter.draw(drag_picture_);
    }
}

} // namespace pengui
