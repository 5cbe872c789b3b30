#pragma once

#include "gui_toolkit/text_line_editor_interface.h"
#include "gui_toolkit/win32/handles.h"
#include "gui_toolkit/window_mixin.h"

namespace pengui {

/// An EDIT control that lives for one edit. Enter and the loss of the focus accept, Escape rejects.
class TextLineEditorWin32 final : public TextLineEditorInterface {
public:
    explicit TextLineEditorWin32(WindowMixin& window) : TextLineEditorInterface(window), window_(window) {}

    void set_parent_window(HWND parent) { parent_ = parent; }
    /// Gives the focus back to the window that had it before the edit.
    void restore_focus();

private:
    int do_start(const TextInputRequest& request) override;
    int do_stop() override;

    static LRESULT CALLBACK edit_procedure(HWND edit, UINT message, WPARAM wparam, LPARAM lparam);
    void finish_guarded(bool accepted);

    WindowMixin& window_;
    HWND parent_ = nullptr;
    HWND previous_focus_ = nullptr;
    WNDPROC own_procedure_ = nullptr;
    UniqueFont font_;
    UniqueWindow edit_;
};

} // namespace pengui
