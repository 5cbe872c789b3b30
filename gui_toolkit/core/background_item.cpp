#include "gui_toolkit/core/background_item.h"

#include "gui_toolkit/core/messages.h"

namespace pengui {

void BackgroundItem::invalidate_picture() {
    if (has_position()) {
        process(Invalidate(picture_.get_frame() - picture_.get_origin() + get_position()));
    }
}

int BackgroundItem::process_down(const MessageDown& message) {
    const auto* redraw = message.as<Redraw>();
    if (redraw != nullptr && has_position()) {
        picture_.draw(redraw->area - get_position(), redraw->buffer);
    }
    return 0;
}

} // namespace pengui
