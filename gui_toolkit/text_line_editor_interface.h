#pragma once

#include "gui_toolkit/core/messages.h"

#include <string>
#include <string_view>

namespace pengui {

class WindowInterface;

/// A window's editor for one line of text. Each edit ends with exactly one TextInputFinished, and whoever
/// ends an edit may have been destroyed by the time that it has been delivered.
class TextLineEditorInterface {
public:
    /// What comes back of a longer text.
    static constexpr int max_length = 1023;

    explicit TextLineEditorInterface(WindowInterface& window) : window_(window) {}
    virtual ~TextLineEditorInterface() = default;

    TextLineEditorInterface(const TextLineEditorInterface&) = delete;
    TextLineEditorInterface& operator=(const TextLineEditorInterface&) = delete;

    int start(const TextInputRequest& request);
    /// Ends the edit, which counts as not accepted. Refused when none is running.
    int stop() { return finish(false); }
    /// Ends the edit, if one is running, as the user does by a key or by turning elsewhere. An edit that
    /// leaves the text as it began is not accepted: there is nothing new to take, and a text that shows a
    /// value rounded would move the value if it were taken back.
    int finish(bool accepted);

    bool is_active() const { return active_; }
    bool is_accepted() const { return accepted_; }
    const std::string& get_text() const { return text_; }
    MessageHandlerInterface* get_requester() const { return requester_.get(); }

protected:
    /// Shows the field with the text selected.
    virtual int do_start(const TextInputRequest& request) = 0;
    /// Hands the field's text to set_text() and removes the field.
    virtual int do_stop() = 0;

    void set_text(std::string_view text) { text_ = text.substr(0, max_length); }
    void set_active(bool active) { active_ = active; }
    void set_accepted(bool accepted) { accepted_ = accepted; }

private:
    WindowInterface& window_;
    WatchPtr<MessageHandlerInterface> requester_;
    std::string text_;
    std::string initial_text_;
    bool accepted_ = false;
    bool active_ = false;
};

} // namespace pengui
