#include "gui_toolkit/core/sp_tree_node.h"

#include "gui_toolkit/core/messages.h"

namespace pengui {

int SPTreeNodeInterface::process(const MessageInterface& message) {
    if (message.as<MessageUp>() != nullptr) {
        return parent_ ? parent_->process(message) : request_refused;
    }
    if (const auto* show_object = message.as<ShowObject>()) {
        visible_ = show_object->visible;
    }
    const auto* down = message.as<MessageDown>();
    return down != nullptr ? process_down(*down) : 0;
}

void SPTreeNodeInterface::update_layout() {
    if (has_position()) {
        set_position(position_);
    }
}

void SPTreeNodeInterface::invalidate_all() {
    process(Invalidate(extent_));
}

void SPTreeNodeInterface::show(MessageHandlerInterface& object, bool visible) {
    object.process(ShowObject(broadcast_area, visible));
}

} // namespace pengui
