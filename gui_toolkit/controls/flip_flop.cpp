/*
 * Switches the value at once on a press and lets the picture follow over the transition time. The
 * timer's ticks arrive in on_notify, which moves display_position_; drawing uses that position
 * while the timer runs and the rounded value otherwise. Changes from outside are noticed only
 * during a redraw, by comparison with the value drawn last.
 */
#include "gui_toolkit/controls/flip_flop.h"

#include "foundation/math/rounding.h"
#include "foundation/system.h"

#include <cmath>
#include <utility>

namespace pengui {

namespace {

constexpr double negligible = 1e-9;

} // namespace

void FlipFlop::set_opacity(float opacity) {
    if (std::exchange(opacity_, opacity) != opacity) {
        invalidate_self();
    }
}

int FlipFlop::on_redraw(const Redraw& redraw) {
    if (animate_outside_changes_) {
        follow_outside_change();
    }
    const LayerPainter painter = painter_for(redraw).with_opacity(opacity_);
    painter.draw(background_);
    painter.draw(frames_.shown_at(timer_.is_running() ? display_position_ : state()));
    painter.with_opacity(opacity_ * overlay_opacity_).draw(overlay_);
    draw_highlights(painter);
    painter.draw(foreground_);
    draw_picture_list(painter_for(redraw));
    return 0;
}

int FlipFlop::on_mouse_click(const MouseClick& click) {
    if (!is_enabled_press(click)) {
        return 0;
    }
    cancel();
    tell_pressed(tags::gesture);
    // Read after tell_pressed, because listeners may bring the control up to the model during that
    // call.
    const double old_value = get_value();
    set_value(1 - state(), tags::gesture);
    if (has_transition()) {
        start_transition(old_value);
    } else {
        refresh();
    }
    return 1;
}

int FlipFlop::on_notify(const Notify& tick) {
    const double elapsed = tick.time - start_time_;
    if (elapsed < transition_time_) {
        const double progress = elapsed / transition_time_;
        // The direction comes from the current value: a quarter of the way through, a value of 1
        // shows position 0.25 and a value of 0 shows 0.75.
        display_position_ = get_value() >= 0.5 ? progress : 1 - progress;
    } else {
        // Stopping the timer before the refresh makes the last redraw show the frame of the final
        // state.
        cancel();
    }
    refresh();
    return 0;
}

int FlipFlop::state() const {
    return qrv::math::round_int(get_value());
}

bool FlipFlop::has_transition() const {
    return transition_time_ >= negligible;
}

void FlipFlop::start_transition(double from) {
    display_position_ = from;
    start_time_ = sys::get_time_s();
    timer_.start(TimerLease::animation_period);
}

void FlipFlop::follow_outside_change() {
    // Updated even while the timer runs, so that a change already being played is not taken for a
    // new one once the transition ends.
    const double drawn_value = std::exchange(last_drawn_value_, get_value());
    if (!timer_.is_running() && has_transition() && std::abs(drawn_value - get_value()) >= negligible) {
        start_transition(drawn_value);
    }
}

} // namespace pengui
