#include "gui_toolkit/controls/pot_behaviour.h"

#include "foundation/system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace pengui {

namespace {

using std::numbers::pi;

constexpr double negligible = 1e-9;
/// A distance or a speed below this has come to rest.
constexpr double at_rest = 1e-6;

/// The newest move's share in the averages.
constexpr float move_weight = 0.9F;
// Angles of the movement, seen from the fine axis. The gap keeps a diagonal move from flipping between axes.
constexpr double fine_axis_below = pi / 8;
constexpr double main_axis_from = 3 * pi / 8;
/// Pixels along the fine axis that free the target from the notches.
constexpr int notch_escape_travel = 17;
/// How many times closer than the present target a notch has to be.
constexpr double notch_advantage = 3;

/// The glide hurries when its distance has shrunk by more than this since the last tick.
constexpr double hurry_ratio = 1.5;

// In 1/s: a spin gathers speed slowly, and stops quickly.
constexpr double spin_acceleration = 1.0 / 8;
constexpr double spin_deceleration = 8;

double limit_value(double value) {
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

int PotBehaviour::start(State state) {
    stop();
    state_ = state;
    last_time_ = sys::get_time_s();
    int answer = state == State::drag ? mouse_.capture_for_drag() : mouse_.capture();
    if (answer == request_done) {
        answer = timer_.start(TimerLease::animation_period);
    }
    if (answer != request_done) {
        stop();
    }
    return answer;
}

void PotBehaviour::stop() {
    timer_.stop();
    release();
    state_ = State::idle;
    direct_ = false;
}

void PotBehaviour::release() {
    if (mouse_.is_held()) {
        const std::optional<Point> point = std::exchange(release_point_, std::nullopt);
        mouse_.release(point ? std::optional(owner_.get_position() + *point) : std::nullopt);
    }
    // A steered spin slows down to rest too: kept at its speed, a spin that the mouse steered a few pixels
    // would creep on for many minutes.
    direct_ = false;
}

// Drag

int PotBehaviour::start_drag(double value) {
    axis_ = {};
    fine_travel_ = 0;
    raw_ = value;
    target_ = value;
    speed_ = 0;
    return start(State::drag);
}

void PotBehaviour::AxisDetector::feed(Point movement) {
    average_along += (static_cast<float>(std::abs(movement.x)) - average_along) * move_weight;
    average_across += (static_cast<float>(std::abs(movement.y)) - average_across) * move_weight;
    const double angle = average_across < negligible ? pi : std::atan(average_along / average_across);
    is_fine = is_fine ? angle < main_axis_from : angle <= fine_axis_below;
}

void PotBehaviour::move(int along, int across, int range, double fine) {
    const Point movement = mouse_.movement({along, across});
    if (movement == Point{} || range == 0) {
        return;
    }

    axis_.feed(movement);
    if (axis_.is_fine) {
        const bool was_snapping = is_snapping();
        fine_travel_ += std::abs(movement.y);
        if (was_snapping && !is_snapping()) {
            // The fine adjustment goes on from the notch, not from where the hand was near it.
            raw_ = target_;
        }
        accumulate(movement.y * fine / range);
    } else {
        fine_travel_ = 0;
        accumulate(static_cast<double>(movement.x) / range);
    }
    target_ = is_snapping() ? snap_to_notch(raw_, target_) : raw_;
}

bool PotBehaviour::is_snapping() const {
    return fine_travel_ < notch_escape_travel;
}

void PotBehaviour::accumulate(double change) {
    // What was dragged past an end need not be dragged back.
    if ((raw_ > 1 && change < 0) || (raw_ < 0 && change > 0)) {
        raw_ = limit_value(raw_);
    }
    raw_ += change;
}

double PotBehaviour::snap_to_notch(double raw, double previous_target) const {
    if (!notches_) {
        return raw;
    }
    constexpr double endless = std::numeric_limits<double>::infinity();
    const double wanted = limit_value(raw);
    const bool previous_counts = previous_target >= 0 && previous_target <= 1;
    const double previous_distance = previous_counts ? std::abs(wanted - previous_target) : endless;

    double target = previous_counts ? previous_target : -1;
    double best_distance = endless;
    for (const double notch : *notches_) {
        const double distance = std::abs(wanted - notch);
        if (distance < best_distance && notch_advantage * distance < previous_distance) {
            target = notch;
            best_distance = distance;
        }
    }
    return target;
}

double PotBehaviour::get_target() const {
    return limit_value(target_);
}

bool PotBehaviour::tick(double& value, double now) {
    const double elapsed = now - std::exchange(last_time_, now);
    const double error = target_ - value;
    const double distance = std::abs(error);
    const double previous_distance = std::exchange(previous_error_, distance);

    double next = target_;
    if (distance > at_rest) {
        const bool hurries = previous_distance > hurry_ratio * distance;
        const double rate = hurries ? rate_ * previous_distance / distance : rate_;
        next = value + (1 - std::exp(-2 * pi * rate * elapsed)) * error;
    }
    const double old_value = std::exchange(value, limit_value(next));
    return value != old_value;
}

// Spin

int PotBehaviour::start_spin() {
    low_ = 0;
    high_ = 1;
    return start(State::spin);
}

int PotBehaviour::start_spin_to(double current, double target) {
    const int answer = start_spin();
    if (current > target) {
        low_ = target;
    } else if (current < target) {
        high_ = target;
    }
    return answer;
}

void PotBehaviour::update_speed(double requested_speed, double elapsed) {
    const bool stopping = std::abs(requested_speed) < negligible;
    if (stopping && std::abs(speed_) < at_rest) {
        speed_ = 0;
    }
    if (!direct_) {
        const double share = (stopping ? spin_deceleration : spin_acceleration) * elapsed;
        speed_ += (requested_speed - speed_) * std::clamp(share, 0.0, 1.0);
    } else if (!stopping) {
        speed_ = requested_speed;
    }
}

bool PotBehaviour::spin_tick(double& value, double now, double requested_speed) {
    const double elapsed = now - std::exchange(last_time_, now);
    update_speed(requested_speed, elapsed);

    const double next = value + elapsed * speed_;
    if (next < low_ || next > high_) {
        speed_ = 0;
    }
    const double old_value = std::exchange(value, std::clamp(next, low_, high_));
    return value != old_value;
}

} // namespace pengui
