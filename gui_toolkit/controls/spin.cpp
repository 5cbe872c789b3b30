#include "gui_toolkit/controls/spin.h"

#include "foundation/math/rounding.h"
#include "foundation/system.h"

#include <algorithm>
#include <utility>

namespace pengui {

void Spin::cancel() {
    timer_.stop();
    mouse_.release();
    repeat_ = Repeat::waiting;
    if (std::exchange(zone_, Zone::none) != Zone::none) {
        invalidate_self();
    }
}

int Spin::on_redraw(const Redraw& redraw) {
    const LayerPainter painter = painter_for(redraw);
    painter.draw(background_);
    if (!drag_first_) {
        draw_zone(painter, drag_, Zone::drag);
    }
    draw_zone(painter, up_, Zone::up);
    draw_zone(painter, down_, Zone::down);
    if (drag_first_) {
        draw_zone(painter, drag_, Zone::drag);
    }
    draw_highlights(painter);
    painter.draw(foreground_);
    draw_picture_list(painter);
    return 0;
}

int Spin::on_mouse_click(const MouseClick& click) {
    cancel();
    if (!is_enabled_press(click)) {
        return 0;
    }
    const Zone zone = zone_at(to_local(click.point));
    if (zone != Zone::none) {
        tell_pressed(tags::gesture);
    }
    if (zone == Zone::drag) {
        start_drag();
    } else if (zone != Zone::none) {
        start_stepping(zone);
    }
    invalidate_self();
    return 1;
}

int Spin::on_mouse_move(const MouseMove& move) {
    if (zone_ == Zone::drag) {
        change_value(step(get_value(), -mouse_.movement(move.point).y * drag_sensitivity_));
    }
    return 0;
}

int Spin::on_mouse_capture_lost(const MouseCaptureLost&) {
    mouse_.forget();
    cancel();
    return 0;
}

int Spin::on_notify(const Notify& tick) {
    const double held_for = tick.time - press_time_;
    if (repeat_ == Repeat::waiting) {
        if (held_for > repeat_delay_) {
            repeat_ = Repeat::slow;
        }
        return 0;
    }

    double value = get_value();
    if (repeat_ == Repeat::slow) {
        value = step(value, direction() * small_step_);
        if (held_for > fast_delay_) {
            repeat_ = Repeat::fast;
            timer_.start(fast_period_);
        }
    }
    if (repeat_ == Repeat::fast) {
        value = step(value, direction() * big_step_);
    }
    change_value(value);
    return 0;
}

Spin::Zone Spin::zone_at(Point point) const {
    const auto hits = [point](const ZonePictures& zone) {
        return zone.plain.has_data() && zone.plain.is_inside(point);
    };
    if (drag_first_ && hits(drag_)) {
        return Zone::drag;
    }
    if (hits(up_)) {
        return Zone::up;
    }
    if (hits(down_)) {
        return Zone::down;
    }
    return hits(drag_) ? Zone::drag : Zone::none;
}

void Spin::start_drag() {
    // Without the capture, moves would come as positions and be taken for distances.
    if (mouse_.capture_for_drag() == request_done) {
        zone_ = Zone::drag;
    }
}

void Spin::start_stepping(Zone button) {
    mouse_.capture();
    timer_.start(repeat_period_);
    press_time_ = sys::get_time_s();
    zone_ = button;
    change_value(step(get_value(), direction() * small_step_));
}

double Spin::step(double value, double delta) const {
    if (value_list_.empty()) {
        return value + delta;
    }
    const int count = static_cast<int>(value_list_.size());
    const auto next_up = std::lower_bound(value_list_.begin(), value_list_.end(), value);
    const int index = static_cast<int>(next_up - value_list_.begin()) + qrv::math::round_int(count * delta);
    return value_list_[std::clamp(index, 0, count - 1)];
}

void Spin::change_value(double value) {
    if (!set_value(std::clamp(value, 0.0, 1.0), tags::gesture)) {
        cancel();
    }
}

void Spin::draw_zone(const LayerPainter& painter, const ZonePictures& pictures, Zone zone) const {
    if (pictures.plain.has_data() && pictures.pressed.has_data()) {
        painter.draw(zone_ == zone ? pictures.pressed : pictures.plain);
    }
}

} // namespace pengui
