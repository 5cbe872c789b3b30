#include "gui_toolkit/controls/control_interface.h"

#include "gui_toolkit/core/ctrl_group_item.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace pengui {

/// Keeps the listener list from being changed while it is walked, and notices when the control is destroyed
/// meanwhile.
class ControlInterface::DispatchScope {
public:
    explicit DispatchScope(ControlInterface* control)
        : control_(control), was_in_dispatch_(std::exchange(control->in_dispatch_, true)) {}
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

    ~DispatchScope() {
        if (control_) {
            control_->in_dispatch_ = was_in_dispatch_;
        }
    }

    bool is_alive() const { return static_cast<bool>(control_); }

private:
    WatchPtr<ControlInterface> control_;
    bool was_in_dispatch_;
};

template <class... Parameters, class... Arguments>
void ControlInterface::tell_listeners(void (EventListenerInterface::*event)(Parameters...),
                                      const Arguments&... arguments) {
    const DispatchScope scope(this);
    for (EventListenerInterface* listener : listeners_) {
        (listener->*event)(arguments...);
        if (!scope.is_alive()) {
            return;
        }
    }
}

// Messages

int ControlInterface::process(const MessageInterface& message) {
    const DispatchScope scope(this);
    tell_listeners(&EventListenerInterface::before_message, message);
    const int result = dispatch(message);
    if (scope.is_alive()) {
        tell_listeners(&EventListenerInterface::after_message, message);
    }
    return result;
}

int ControlInterface::send_up(const MessageUp& request) {
    return parent_ ? parent_->process(request) : request_refused;
}

int ControlInterface::dispatch(const MessageInterface& message) {
    if (!visible_ && message.as<MessageDown>() != nullptr && message.as<GraphicMessage>() != nullptr) {
        return 0;
    }

    int result = request_refused;
    const auto offer_to = [&]<class Message>(int (ControlInterface::*handler)(const Message&)) {
        const auto* match = message.as<Message>();
        if (match != nullptr) {
            result = (this->*handler)(*match);
        }
        return match != nullptr;
    };
    const auto offer_in_turn = [&](auto... handlers) { return (offer_to(handlers) || ...); };

    // Each handler takes one class of messages; the last takes the requests that have no handler of their
    // own.
    using Self = ControlInterface;
    offer_in_turn(&Self::on_invalidate, &Self::on_redraw, &Self::on_redraw_begin, &Self::on_redraw_end,
                  &Self::on_mouse_move, &Self::on_notify, &Self::handle_click, &Self::on_mouse_wheel_move,
                  &Self::on_mouse_direct_move, &Self::on_mouse_capture_lost, &Self::on_key_pressed,
                  &Self::on_text_input_finished, &Self::handle_show, &Self::on_disconnecting,
                  &Self::on_mouse_capture, &Self::on_mouse_release, &Self::on_mouse_direct_capture,
                  &Self::on_mouse_direct_release, &Self::on_set_timer, &Self::on_clear_timer, &Self::send_up);
    return result;
}

int ControlInterface::handle_click(const MouseClick& click) {
    if (is_enabled_press(click)) {
        activate();
    }
    return on_mouse_click(click);
}

int ControlInterface::handle_show(const ShowObject& show) {
    visible_ = show.visible;
    const int result = on_show_object(show);
    if (!visible_) {
        cancel();
    }
    return result;
}

// The value

bool ControlInterface::set_value(double value, int tag) {
    const DispatchScope scope(this);
    if (!listeners_agree(tag)) {
        return false;
    }
    take_value(&EventListenerInterface::filter_value, value, tag);
    if (redraw_on_set_) {
        refresh();
    }
    return true;
}

bool ControlInterface::set_value_from_outside(double value, int tag) {
    if (!listeners_agree(tag)) {
        return false;
    }
    force_value_from_outside(value, tag);
    return true;
}

void ControlInterface::force_value_from_outside(double value, int tag) {
    const DispatchScope scope(this);
    take_value(&EventListenerInterface::filter_external_value, value, tag);
    on_value_from_outside();
    refresh();
}

bool ControlInterface::listeners_agree(int tag) {
    const DispatchScope scope(this);
    return std::all_of(listeners_.begin(), listeners_.end(),
                       [tag](EventListenerInterface* listener) { return listener->may_change(tag); });
}

void ControlInterface::take_value(ValueStage filter, double value, int tag) {
    for (const ValueStage stage : {filter, &EventListenerInterface::apply_value}) {
        for (EventListenerInterface* listener : listeners_) {
            value = (listener->*stage)(value, tag);
        }
    }
    value_ = value;
}

// Listeners

void ControlInterface::tell_pressed(int tag) {
    tell_listeners(&EventListenerInterface::pressed, tag);
}

void ControlInterface::begin_gesture(int tag) {
    if (listeners_agree(tag)) {
        tell_listeners(&EventListenerInterface::begin_change, tag);
    }
}

void ControlInterface::end_gesture(int tag) {
    tell_listeners(&EventListenerInterface::end_change, tag);
}

void ControlInterface::notify_listeners(NotifyCode code, const MouseClick* click) {
    tell_listeners(&EventListenerInterface::notify, code, click);
}

void ControlInterface::set_listener(EventListenerInterface* listener) {
    refuse_in_dispatch("set_listener");
    listeners_.clear();
    if (listener != nullptr) {
        push_back_listener(*listener);
    }
}

void ControlInterface::push_back_listener(EventListenerInterface& listener) {
    refuse_in_dispatch("push_back_listener");
    listeners_.push_back(&listener);
    listener.set_control(this);
}

void ControlInterface::remove_listener(EventListenerInterface& listener) {
    refuse_in_dispatch("remove_listener");
    std::erase(listeners_, &listener);
}

void ControlInterface::move_listener_to_back(EventListenerInterface& listener) {
    remove_listener(listener);
    push_back_listener(listener);
}

void ControlInterface::refuse_in_dispatch(const char* operation) const {
    if (in_dispatch_) {
        throw std::runtime_error(std::string("pengui::ControlInterface::") + operation +
                                 "() : Recursive call.");
    }
}

// States

void ControlInterface::activate() {
    const DispatchScope scope(this);
    active_ = true;
    tell_listeners(&EventListenerInterface::activated);
    on_active_changed(true);
}

void ControlInterface::deactivate() {
    const DispatchScope scope(this);
    active_ = false;
    tell_listeners(&EventListenerInterface::deactivated);
    on_active_changed(false);
}

void ControlInterface::enable() {
    on_enabled_changed(true);
    enabled_ = true;
}

void ControlInterface::disable() {
    on_enabled_changed(false);
    cancel();
    enabled_ = false;
}

void ControlInterface::set_highlighted(int index, bool highlighted) {
    highlighted_[index] = highlighted;
    on_highlight_changed(index, highlighted);
}

// Place and look

void ControlInterface::set_parent(CtrlGroupItem& parent) {
    parent_ = &parent;
}

void ControlInterface::set_position(Point position) {
    relative_position_ = position;
    if (parent_ && visible_ && parent_->has_position()) {
        absolute_position_ = parent_->get_position() + position;
    }
}

bool ControlInterface::is_inside(Point point) const {
    return BoundingBoxDefaultChecker::is_inside(to_local(point));
}

int ControlInterface::invalidate_self() {
    return visible_ && has_box() ? process(Invalidate(get_box() + absolute_position_)) : request_done;
}

void ControlInterface::select_picture(int index) {
    selected_picture_ = index;
    invalidate_self();
}

void ControlInterface::draw_picture_list(const LayerPainter& painter) const {
    if (picture_list_visible_) {
        painter.draw(picture_list_.shown(selected_picture_));
    }
}

} // namespace pengui
