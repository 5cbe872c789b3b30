#pragma once

#include "gui_toolkit/controls/control_interface.h"

#include <optional>

// What a control borrows from its window. Each is given back at the latest when its holder is destroyed, and
// then behind the listeners' backs, as they may be gone already.
namespace pengui {

/// A timer that sends Notify to its owner.
class TimerLease {
public:
    /// Seconds between the steps of a glide or an animation.
    static constexpr float animation_period = 0.03F;

    explicit TimerLease(ControlInterface& owner) : owner_(owner) {}
    TimerLease(const TimerLease&) = delete;
    TimerLease& operator=(const TimerLease&) = delete;
    ~TimerLease();

    /// Replaces a running timer. Returns 0, or the window's refusal.
    int start(float period);
    void stop();
    bool is_running() const { return id_.has_value(); }

private:
    ControlInterface& owner_;
    std::optional<int> id_;
};

/// The mouse capture.
class MouseLease {
public:
    explicit MouseLease(ControlInterface& owner) : owner_(owner) {}
    MouseLease(const MouseLease&) = delete;
    MouseLease& operator=(const MouseLease&) = delete;
    ~MouseLease();

    /// Captures with the cursor visible and moves in window coordinates. Returns 0, or the window's refusal.
    int capture();
    /// Captures in the mode that the user chose for drags; read the moves through movement().
    int capture_for_drag();
    /// A hidden cursor reappears at `cursor`, a window point, or else where it vanished.
    void release(std::optional<Point> cursor = std::nullopt);
    /// For when the window has taken the capture away.
    void forget() { held_ = false; }
    bool is_held() const { return held_; }

    /// How far the mouse went since the previous move of a drag, whichever way the window reports it.
    Point movement(Point reported);

private:
    int capture(CaptureMode mode);

    ControlInterface& owner_;
    bool held_ = false;
    bool relative_ = false;
    std::optional<Point> last_reported_;
};

} // namespace pengui
