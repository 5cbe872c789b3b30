/*
 * Hands applied values and messages on to a delegate, if one is attached, and returns the value
 * unchanged whatever the delegate does with it.
 */
#include "gui_toolkit/controls/event_listener.h"

namespace pengui {

double DefaultEventListener::apply_value(double value, int tag) {
    if (delegate_ != nullptr) {
        delegate_->value_applied(value, tag);
    }
    return value;
}

void DefaultEventListener::before_message(const MessageInterface& message) {
    if (delegate_ != nullptr) {
        delegate_->before_message(message);
    }
}

void DefaultEventListener::after_message(const MessageInterface& message) {
    if (delegate_ != nullptr) {
        delegate_->after_message(message);
    }
}

void DefaultEventListener::attach_delegate(MiscMgrInterface* delegate) {
    // Attaching null detaches the present delegate, and forwarding stops.
    delegate_ = delegate;
    if (delegate != nullptr) {
        delegate->set_owner(this);
    }
}

} // namespace pengui
