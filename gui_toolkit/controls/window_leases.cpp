#include "gui_toolkit/controls/window_leases.h"

#include "gui_toolkit/mouse_compat_mgr.h"

#include <utility>

namespace pengui {

TimerLease::~TimerLease() {
    if (id_) {
        owner_.send_up(ClearTimer(*id_));
    }
}

int TimerLease::start(float period) {
    stop();
    const SetTimer request(owner_, period);
    const int answer = owner_.process(request);
    if (answer == request_done) {
        id_ = request.id;
    }
    return answer;
}

void TimerLease::stop() {
    if (const auto id = std::exchange(id_, std::nullopt)) {
        owner_.process(ClearTimer(*id));
    }
}

MouseLease::~MouseLease() {
    if (std::exchange(held_, false)) {
        owner_.send_up(MouseRelease(owner_));
    }
}

int MouseLease::capture() {
    return capture(CaptureMode::plain);
}

int MouseLease::capture_for_drag() {
    const bool compatible = MouseCompatMgr::get_instance().get_mouse_compat() == MouseCompat::compatible;
    return capture(compatible ? CaptureMode::plain : CaptureMode::relative);
}

int MouseLease::capture(CaptureMode mode) {
    const int answer = owner_.process(MouseCapture(owner_, mode));
    held_ = answer == request_done;
    relative_ = mode == CaptureMode::relative;
    last_reported_.reset();
    return answer;
}

void MouseLease::release(std::optional<Point> cursor) {
    // Cleared first: the window answers with MouseCaptureLost, which the owner must not take for a loss.
    if (std::exchange(held_, false)) {
        owner_.process(MouseRelease(owner_, cursor));
    }
}

Point MouseLease::movement(Point reported) {
    if (relative_) {
        return reported;
    }
    return reported - std::exchange(last_reported_, reported).value_or(reported);
}

} // namespace pengui
