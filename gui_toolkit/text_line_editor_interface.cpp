#include "gui_toolkit/text_line_editor_interface.h"

#include "gui_toolkit/core/window_interface.h"

namespace pengui {

int TextLineEditorInterface::start(const TextInputRequest& request) {
    set_text(request.text);
    initial_text_ = text_;
    requester_ = &request.handler;
    set_accepted(false);
    const int result = do_start(request);
    set_active(result == request_done);
    return result;
}

int TextLineEditorInterface::finish(bool accepted) {
    if (!active_) {
        return request_refused;
    }
    // Before the field goes: it then loses the focus, which must not turn an Escape into an acceptance.
    set_active(false);
    set_accepted(accepted);
    const int result = do_stop();
    if (text_ == initial_text_) {
        set_accepted(false);
    }
    window_.deliver_text_input();
    return result;
}

} // namespace pengui
