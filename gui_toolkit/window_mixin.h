#pragma once

#include "foundation/fpu_round_guard.h"
#include "gui_toolkit/core/window_interface.h"
#include "gui_toolkit/timer_manager.h"

#include <cstdint>

namespace pengui {

/// All that a platform's window does without the platform: it answers requests, turns input into messages,
/// and keeps the timers and the cursor. The platform supplies a few primitives and reports its events.
class WindowMixin : public WindowInterface {
public:
    /// The size of the rendering buffer.
    static constexpr Point tile_size{128, 128};
    /// Periods of the platform's timer. Waking up is all that an idle window costs, so while no timer is set
    /// it wakes just often enough for the poll. Windows stretches the short one to 10 ms or more.
    static constexpr int busy_tick_ms = 2;
    static constexpr int idle_tick_ms = 50;

    using WindowInterface::WindowInterface;

    /// Refuses everything while the window is closed.
    int process(const MessageInterface& message) final;
    bool is_open() const { return open_; }

    /// Every call from the system runs its `work` through this, which rounds to nearest meanwhile and keeps
    /// an exception from reaching the host. The work may close or destroy the window.
    template <class Work>
    void run_guarded(const Work& work) noexcept {
        const FpuRoundGuard rounding;
        const WatchPtr alive(this);
        try {
            work();
        } catch (...) {
            if (alive) {
                abandon_capture();
            }
        }
    }

protected:
    // The platform's events, in window coordinates. Each may end with the window closed or destroyed.
    void on_mouse_button(Point point, int buttons, int modifiers, int double_click);
    void on_mouse_move(Point point);
    void on_mouse_wheel(Point point, float notches, int modifiers);
    void on_capture_changed();
    /// Due on the platform's timer, and before painting.
    void run_timer_pass();

    /// For the platform's destructor: closes the window without a message to anyone.
    void close_silently();
    /// The size that the platform's window should have.
    Point get_native_size() const { return is_resizable() ? get_size() : get_window_size(); }
    Rect clip_to_content(const Rect& rect) const { return rect.intersection(Rect::at({}, get_size())); }

    virtual bool create_window(void* parent) = 0;
    virtual void destroy_window() = 0;
    virtual void invalidate(const Rect& rect) = 0;
    /// After a change of the content's size: a resizable window follows it, any other is repainted.
    virtual void apply_size() = 0;
    /// Starts the platform's timer, or changes its period. It ends with the window.
    virtual bool set_tick(int period_ms) = 0;
    virtual void take_native_capture() = 0;
    /// Reports the loss through on_capture_changed() before it returns.
    virtual void release_native_capture() = 0;
    /// False on any thread but the one that took it.
    virtual bool has_native_capture() const = 0;
    virtual Point get_cursor_pos() const = 0;
    virtual void set_cursor_pos(Point point) = 0;
    /// Only called for a change.
    virtual void show_cursor(bool shown) = 0;

private:
    int open_native(void* parent) final;
    int close_native() final;
    void on_size_changed(Point size) final;

    bool update_tick();
    int process_mouse_request(const MessageInterface& message);
    int capture_mouse(const MouseCapture& request);
    int release_mouse(const MouseRelease& request);
    /// The user gets the mouse back from a gesture that cannot go on.
    void abandon_capture() noexcept;
    /// Ends a running text edit as a loss of focus does.
    void release_editor_focus();
    void set_cursor_hidden(bool hidden);
    bool may_move_cursor() const;
    /// The point itself, or under a relative capture the movement that it stands for.
    Point translate(Point point);
    void send_mouse_message(const MessageDown& message) const;
    int start_text_input(const TextInputRequest& request);

    bool open_ = false;
    TimerManager timers_;
    /// 0 while the platform's timer does not run.
    int tick_ms_ = 0;
    double last_poll_ = 0;
    bool cursor_hidden_ = false;
    Point last_point_;
    // On the system's millisecond count.
    std::uint32_t capture_time_ = 0;
    std::uint32_t warp_time_ = 0;
};

} // namespace pengui
