#pragma once

#include "gui_toolkit/controls/control_interface.h"
#include "gui_toolkit/controls/window_leases.h"

#include <optional>
#include <span>

namespace pengui {

/// Turns the mouse into the value of a knob or a fader, and holds the capture and the timer meanwhile.
///
/// A drag moves a target, which snaps to notches, and the value glides after it. Moving across the main axis
/// is the fine adjustment, and gets past the notches. A spin moves the value at a speed that the pot asks
/// for. Times are seconds of sys::get_time_s().
class PotBehaviour {
public:
    enum class State { idle = 0, drag = 1, spin = 2 };

    explicit PotBehaviour(ControlInterface& owner) : owner_(owner), timer_(owner), mouse_(owner) {}

    /// The three starts return 0, or the window's refusal, which leaves the engine idle.
    int start_drag(double value);
    /// One mouse move, along the main axis and across it. `range` pixels along it cover all values; `fine`
    /// scales the pixels across it.
    void move(int along, int across, int range, double fine);
    /// Moves `value` toward the target; true when it changed.
    bool tick(double& value, double now);

    int start_spin();
    /// A spin that cannot pass `target`.
    int start_spin_to(double current, double target);
    /// Moves `value` on, at a speed that approaches `requested_speed` (values per second); true when it
    /// changed.
    bool spin_tick(double& value, double now, double requested_speed);
    /// Until the release the speed follows the request at once, and is kept when the request is 0.
    void set_direct() { direct_ = true; }

    /// Ends the gesture.
    void stop();
    /// Ends only the capture: the timer runs on, so that the value can glide or spin to rest.
    void release();
    void forget_capture() { mouse_.forget(); }
    /// Where the next release puts a hidden cursor, in the owner's coordinates.
    void set_release_point(Point point) { release_point_ = point; }

    /// The values, in any order, must outlive their use here.
    void set_notches(std::span<const double> notches) { notches_ = notches; }
    void clear_notches() { notches_.reset(); }
    /// The corner frequency of the glide, in hertz.
    void set_rate(double rate) { rate_ = rate; }

    State get_state() const { return state_; }
    bool is_direct_spin() const { return direct_ && state_ == State::spin; }
    bool is_capturing() const { return mouse_.is_held(); }
    double get_target() const;
    /// When the value was last moved, or the gesture began.
    double get_last_time() const { return last_time_; }

private:
    /// Tells from the last few moves whether the hand goes along the main axis or across it.
    struct AxisDetector {
        float average_along = 1;
        float average_across = 0;
        bool is_fine = false;

        void feed(Point movement);
    };

    int start(State state);
    bool is_snapping() const;
    void accumulate(double change);
    double snap_to_notch(double raw, double previous_target) const;
    void update_speed(double requested_speed, double elapsed);

    ControlInterface& owner_;
    State state_ = State::idle;
    double last_time_ = 0;
    std::optional<Point> release_point_;

    double rate_ = 3;
    std::optional<std::span<const double>> notches_;
    AxisDetector axis_;
    int fine_travel_ = 0; ///< pixels since the fine axis took over
    double raw_ = 0;      ///< the sum of the moves; may leave 0..1
    double target_ = 0;
    double previous_error_ = 0;

    double speed_ = 0;
    bool direct_ = false;
    double low_ = 0;
    double high_ = 1;

    TimerLease timer_;
    MouseLease mouse_;
};

} // namespace pengui
