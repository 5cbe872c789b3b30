#include "gui_toolkit/core/window_interface.h"

#include "gui_toolkit/controls/control_interface.h"
#include "gui_toolkit/core/rendering_buffer_interface.h"
#include "gui_toolkit/core/sp_tree_node.h"
#include "gui_toolkit/text_line_editor_interface.h"

namespace pengui {
namespace {

template <class Handler>
void send(const WatchPtr<Handler>& handler, const MessageDown& message) {
    if (handler) {
        handler->process(message);
    }
}

template <class Node>
void replace_root(WatchPtr<Node>& root, Node* successor, WindowInterface* window) {
    if (root && root->get_parent() == window) {
        root->set_parent(nullptr);
    }
    root = successor;
    if (root) {
        root->set_parent(window);
    }
}

} // namespace

WindowInterface::~WindowInterface() {
    detach_trees();
}

int WindowInterface::open(void* parent) {
    const int result = open_native(parent);
    if (result == 0) {
        send_to_roots(ShowObject(broadcast_area, true));
    }
    return result;
}

int WindowInterface::close() {
    // The host takes the editor for closed whatever the owner or a listener makes of it.
    try {
        if (closing_) {
            closing_();
        }
    } catch (...) {
    }
    try {
        send_to_roots_reversed(Disconnecting());
        send_to_roots_reversed(ShowObject(broadcast_area, false));
    } catch (...) {
    }
    return close_native();
}

void WindowInterface::redraw(const Rect& rect) {
    send_to_roots(RedrawBegin(rect));
    const Point step = rendering_buffer_->get_size();
    for (int x = rect.x0; x < rect.x1; x += step.x) {
        for (int y = rect.y0; y < rect.y1; y += step.y) {
            const Rect tile = Rect::at({x, y}, step).intersection(rect);
            send_to_roots(Redraw(tile, *rendering_buffer_));
            rendering_buffer_->blit(tile.top_left(), tile.size());
        }
    }
    send_to_roots(RedrawEnd(rect));
}

void WindowInterface::set_size(Point size) {
    size_ = size;
    on_size_changed(size);
}

void WindowInterface::set_background_root(BackgroundNodeInterface* root) {
    replace_root(background_root_, root, this);
}

void WindowInterface::set_control_root(CtrlGroupNodeInterface* root) {
    replace_root(control_root_, root, this);
}

void WindowInterface::set_capture(MessageHandlerInterface& handler, CaptureMode mode, Point point) {
    if (get_capture_owner() == &handler) {
        return;
    }
    capture_lost();
    capture_owner_ = &handler;
    capture_mode_ = mode;
    capture_point_ = mode == CaptureMode::relative ? point : Point{};
}

void WindowInterface::capture_lost() {
    capture_mode_ = CaptureMode::plain;
    capture_point_ = {};
    send(std::exchange(capture_owner_, {}), MouseCaptureLost());
}

void WindowInterface::send_direct_move(Point point) {
    const WatchPtr alive(this);
    // Each step searches anew, because a control may change the set.
    for (auto next = direct_move_controls_.begin(); next != direct_move_controls_.end();) {
        ControlInterface* const control = *next;
        control->process(MouseDirectMove(point - control->get_position()));
        if (!alive) {
            return;
        }
        next = direct_move_controls_.upper_bound(control);
    }
}

void WindowInterface::deliver_text_input() {
    if (control_root_) {
        send(WatchPtr(text_editor_->get_requester()),
             TextInputFinished(text_editor_->get_text(), text_editor_->is_accepted()));
    }
}

void WindowInterface::run_poll() const {
    if (poll_) {
        poll_();
    }
}

void WindowInterface::detach_trees() {
    set_background_root(nullptr);
    set_control_root(nullptr);
    capture_owner_ = {};
    direct_move_controls_.clear();
}

void WindowInterface::send_to_roots(const MessageDown& message) const {
    send(background_root_, message);
    send(control_root_, message);
}

void WindowInterface::send_to_roots_reversed(const MessageDown& message) const {
    send(control_root_, message);
    send(background_root_, message);
}

} // namespace pengui
