#include "gui_toolkit/controls/push_button.h"

#include "foundation/system.h"

namespace pengui {

namespace {

constexpr double shortest_animation = 1e-9;

} // namespace

void PushButton::cancel() {
    timer_.stop();
    if (animation_position_ != 0) {
        animation_position_ = 0;
        refresh();
    }
}

void PushButton::set_pressed(bool pressed) {
    pressed_ = pressed;
    refresh();
}

int PushButton::on_redraw(const Redraw& redraw) {
    const LayerPainter painter = painter_for(redraw);
    painter.draw(background_);
    painter.with_opacity(is_enabled() ? 1 : disabled_opacity_).draw(frames_.shown_at(animation_position_));
    painter.draw(foreground_);
    if (pressed_) {
        painter.draw(pressed_picture_);
    }
    draw_picture_list(painter);
    return 0;
}

int PushButton::on_mouse_click(const MouseClick& click) {
    if (!is_enabled_press(click)) {
        return 0;
    }
    cancel();
    if (animation_time_ >= shortest_animation) {
        start_time_ = sys::get_time_s();
        timer_.start(TimerLease::animation_period);
    }
    notify_listeners(NotifyCode::button_pressed, &click);
    return 1;
}

int PushButton::on_notify(const Notify& tick) {
    const double elapsed = tick.time - start_time_;
    if (elapsed >= animation_time_) {
        cancel();
    } else {
        animation_position_ = position_at(elapsed / animation_time_);
        refresh();
    }
    return 0;
}

double PushButton::position_at(double progress) const {
    const int last_frame = frames_.size() - 1;
    if (last_frame < 1) {
        return 1;
    }
    // The way forth starts half a frame in, so that the button gives way at once.
    const double reach = (last_frame - 0.5) / last_frame;
    return progress <= 0.5 ? 2 * progress * reach + (1 - reach) : 2 * (1 - progress) * reach;
}

} // namespace pengui
