/*
 * Requests enter through process(), which picks the handler by message type; system input enters
 * through the on_...() methods and leaves as mouse messages for the capture's owner or, without
 * one, the control root. Both paths share the open flag, the tick period and the capture's times
 * and last point. Work done on the way may close or destroy the window, so methods that go on
 * afterwards check a WatchPtr first, and mostly open_ too.
 */
#include "gui_toolkit/window_mixin.h"

#include "foundation/system.h"
#include "gui_toolkit/core/sp_tree_node.h"
#include "gui_toolkit/menu.h"
#include "gui_toolkit/text_line_editor_interface.h"

namespace pengui {
namespace {

/// A shorter capture may be half a double click, whose second half must find the cursor where it was.
constexpr std::uint32_t min_capture_ms_to_move_cursor = 250;
constexpr std::uint32_t min_ms_between_warps = 100;

} // namespace

int WindowMixin::process(const MessageInterface& message) {
    if (!open_) {
        return request_refused;
    }
    if (const auto* request = message.as<Invalidate>()) {
        // A rectangle wholly outside the content is dropped, yet the request still counts as done.
        if (const Rect rect = clip_to_content(request->rect); !rect.is_empty()) {
            invalidate(rect);
        }
        return request_done;
    }
    if (const auto* request = message.as<SetTimer>()) {
        const int result = timers_.add_timer(*request);
        update_tick();
        return result;
    }
    if (const auto* request = message.as<ClearTimer>()) {
        // The tick keeps its short period until the next timer pass finds no timer left and slows
        // it down.
        return timers_.remove_timer(*request);
    }
    if (const auto* request = message.as<TextInputRequest>()) {
        return start_text_input(*request);
    }
    if (message.as<TextInputStop>() != nullptr) {
        return get_text_editor()->stop();
    }
    if (const auto* request = message.as<MenuRequest>()) {
        return get_menu()->show(*request);
    }
    if (message.as<MenuStop>() != nullptr) {
        return get_menu()->stop();
    }
    return process_mouse_request(message);
}

int WindowMixin::process_mouse_request(const MessageInterface& message) {
    if (const auto* request = message.as<MouseCapture>()) {
        return capture_mouse(*request);
    }
    if (const auto* request = message.as<MouseRelease>()) {
        return release_mouse(*request);
    }
    if (const auto* request = message.as<MouseDirectCapture>()) {
        add_direct_move(request->control);
        return request_done;
    }
    if (const auto* request = message.as<MouseDirectRelease>()) {
        remove_direct_move(request->control);
        return request_done;
    }
    return request_refused;
}

int WindowMixin::open_native(void* parent) {
    // An open window is left as it is. For a closed one the tick is part of opening: if the window
    // is created but its timer cannot start, the window is destroyed again and the request
    // refused.
    open_ = open_ || (create_window(parent) && update_tick());
    if (!open_) {
        destroy_window();
    }
    return open_ ? request_done : request_refused;
}

int WindowMixin::close_native() {
    // Cleared before the teardown, so that requests set off by the stops below are refused and a
    // nested close goes straight to destroy_window().
    const bool was_open = std::exchange(open_, false);
    if (was_open) {
        get_menu()->stop();
        // Guarded so that an exception from ending the edit cannot keep the rest of the teardown
        // from running.
        run_guarded([this] { get_text_editor()->stop(); });
        abandon_capture();
        timers_.clear_all();
        // Zero equals neither period, so the next opening has to start the platform's timer anew.
        tick_ms_ = 0;
    }
    // Also when it is closed already: the platform may have something left from a window that the host
    // destroyed.
    destroy_window();
    return request_done;
}

void WindowMixin::close_silently() {
    detach_trees();
    close_native();
}

void WindowMixin::on_size_changed(Point /*size*/) {
    if (open_) {
        apply_size();
    }
}

void WindowMixin::on_mouse_button(Point point, int buttons, int modifiers, int double_click) {
    const WatchPtr alive(this);
    release_editor_focus();
    if (alive && open_) {
        send_mouse_message(MouseClick(translate(point), buttons, modifiers, double_click));
    }
}

void WindowMixin::on_mouse_move(Point point) {
    const WatchPtr alive(this);
    // The system's timer waits for an idle moment, which a busy mouse does not leave.
    run_timer_pass();
    if (alive && open_) {
        send_direct_move(point);
    }
    if (alive && open_) {
        send_mouse_message(MouseMove(translate(point)));
    }
}

void WindowMixin::on_mouse_wheel(Point point, float notches, int modifiers) {
    send_mouse_message(MouseWheelMove(translate(point), 0, notches, modifiers));
}

void WindowMixin::on_capture_changed() {
    const WatchPtr alive(this);
    // The cursor comes back first, because ending the edit may destroy the window. The loss is
    // then passed on even if the window is closed, since close_native() clears open_ before it
    // gives up the capture.
    set_cursor_hidden(false);
    release_editor_focus();
    if (alive) {
        capture_lost();
    }
}

void WindowMixin::release_editor_focus() {
    get_text_editor()->finish(/*accepted=*/true);
}

void WindowMixin::run_timer_pass() {
    const WatchPtr alive(this);
    timers_.process_timers();
    if (!alive || !open_) {
        return;
    }
    update_tick();
    const double now = sys::get_time_s();
    // Passes also come from mouse moves and painting, at any rate; this keeps the poll to its own
    // period.
    if (now - last_poll_ >= poll_period) {
        last_poll_ = now;
        run_poll();
    }
}

bool WindowMixin::update_tick() {
    const int wanted_ms = timers_.is_empty() ? idle_tick_ms : busy_tick_ms;
    // With the first timer the wanted period drops from 50 to 2. If the platform refuses, tick_ms_
    // keeps its old value, so the result is false and the next call tries again.
    if (tick_ms_ != wanted_ms && set_tick(wanted_ms)) {
        tick_ms_ = wanted_ms;
    }
    return tick_ms_ == wanted_ms;
}

int WindowMixin::capture_mouse(const MouseCapture& request) {
    if (!has_native_capture()) {
        take_native_capture();
    }
    if (!has_native_capture()) {
        return request_refused;
    }
    // Both times start together, so the first warp waits for the 250 ms of may_move_cursor(), and
    // later ones for 100 ms each.
    capture_time_ = warp_time_ = sys::get_tick_count();
    last_point_ = get_cursor_pos();
    set_capture(request.handler, request.mode, last_point_);
    set_cursor_hidden(get_capture_mode() != CaptureMode::plain);
    return request_done;
}

int WindowMixin::release_mouse(const MouseRelease& request) {
    if (!has_native_capture()) {
        return request_refused;
    }
    // The cursor is moved while the capture still stands: releasing it reports through
    // on_capture_changed(), and the mode and point are read from the capture.
    if (may_move_cursor()) {
        set_cursor_pos(request.point.value_or(get_capture_point()));
    }
    release_native_capture();
    return has_native_capture() ? request_refused : request_done;
}

void WindowMixin::abandon_capture() noexcept {
    set_cursor_hidden(false);
    if (has_native_capture()) {
        release_native_capture();
    }
}

void WindowMixin::set_cursor_hidden(bool hidden) {
    // Windows counts the calls of ShowCursor(), so a second hide in a row would need a second
    // show.
    if (std::exchange(cursor_hidden_, hidden) != hidden) {
        show_cursor(!hidden);
    }
}

bool WindowMixin::may_move_cursor() const {
    return get_capture_mode() == CaptureMode::relative &&
           sys::get_tick_count() - capture_time_ >= min_capture_ms_to_move_cursor;
}

Point WindowMixin::translate(Point point) {
    if (get_capture_mode() != CaptureMode::relative) {
        return point;
    }
    // With the last point at (100, 80), a cursor at (103, 78) gives the movement (3, -2).
    const Point movement = point - last_point_;
    last_point_ = point;
    // The hidden cursor is fetched back now and then, so that the edge of the screen never stops a drag.
    const std::uint32_t now = sys::get_tick_count();
    // The unsigned difference stays right when the millisecond count wraps around to zero.
    if (now - warp_time_ >= min_ms_between_warps && may_move_cursor()) {
        // Later movement counts from the capture point. It is set before the cursor moves, so that
        // the move event caused by the warp itself measures as zero.
        last_point_ = get_capture_point();
        warp_time_ = now;
        set_cursor_pos(last_point_);
    }
    return movement;
}

void WindowMixin::send_mouse_message(const MessageDown& message) const {
    MessageHandlerInterface* const owner = get_capture_owner();
    if (MessageHandlerInterface* const target = owner != nullptr ? owner : get_control_root()) {
        target->process(message);
    }
}

int WindowMixin::start_text_input(const TextInputRequest& request) {
    const WatchPtr alive(this);
    // Stopping the previous edit may close or destroy the window, and then the new one is refused.
    get_text_editor()->stop();
    return alive && open_ ? get_text_editor()->start(request) : request_refused;
}

} // namespace pengui
