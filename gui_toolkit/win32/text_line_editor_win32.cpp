/*
 * Runs an edit in an EDIT control whose messages pass through edit_procedure() first. do_start()
 * creates the control and gives it the focus. Enter, Escape or the loss of the focus then leads
 * through finish_guarded() to finish(), which has do_stop() read the text back and take the
 * control apart.
 */
#include "gui_toolkit/win32/text_line_editor_win32.h"

#include "gui_toolkit/win32/modal_scope.h"

#include <array>
#include <optional>
#include <utility>

namespace pengui {
namespace {

UniqueFont create_font(HWND edit, int height_in_pixels) {
    POINT height{0, height_in_pixels};
    HDC context = GetDC(edit);
    // The font height is wanted in logical units. Where these equal pixels, a height of 20 becomes
    // -20 below.
    DPtoLP(context, &height, 1);
    ReleaseDC(edit, context);

    LOGFONTA description{};
    // Negative for the height of the characters, not of their cells.
    description.lfHeight = -height.y;
    return UniqueFont(CreateFontIndirectA(&description));
}

} // namespace

void TextLineEditorWin32::restore_focus() {
    // Cleared before SetFocus(), which sends messages before it returns and could lead back here.
    if (HWND previous = std::exchange(previous_focus_, nullptr)) {
        SetFocus(previous);
    }
}

int TextLineEditorWin32::do_start(const TextInputRequest& request) {
    // Created without WS_VISIBLE, so that it appears only once its font and text are set.
    edit_ =
        create_child(parent_, "EDIT", "", WS_CLIPSIBLINGS | ES_AUTOHSCROLL | ES_CENTER, request.rect, this);
    HWND edit = edit_.get();
    font_ = edit != nullptr ? create_font(edit, request.rect.height()) : nullptr;
    if (!font_) {
        edit_.reset();
        return request_refused;
    }
    own_procedure_ = replace_procedure(edit, edit_procedure);
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    SetWindowTextA(edit, request.text.c_str());
    SendMessageA(edit, EM_SETSEL, 0, -1);
    ShowWindow(edit, SW_SHOW);
    previous_focus_ = SetFocus(edit);
    return request_done;
}

int TextLineEditorWin32::do_stop() {
    // Holds max_length characters and the closing zero; GetWindowTextA() cuts a longer text to
    // fit.
    std::array<char, max_length + 1> text{};
    GetWindowTextA(edit_.get(), text.data(), text.size());
    // The control gets its procedure back before the focus moves, so the WM_KILLFOCUS that follows
    // does not enter edit_procedure().
    replace_procedure(edit_.get(), own_procedure_);
    restore_focus();
    edit_.reset();
    font_.reset();
    set_text(text.data());
    return request_done;
}

LRESULT CALLBACK TextLineEditorWin32::edit_procedure(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* const editor = get_linked<TextLineEditorWin32>(edit);
    if (editor == nullptr) {
        return DefWindowProcA(edit, message, wparam, lparam);
    }
    if (message == WM_CHAR && (wparam == VK_RETURN || wparam == VK_ESCAPE)) {
        // This destroys the control and may destroy the editor, so neither may be used afterwards.
        editor->finish_guarded(wparam == VK_RETURN);
        return 0;
    }
    if (message == WM_KILLFOCUS) {
        // The focus is on its way to where the user wants it.
        editor->previous_focus_ = nullptr;
        editor->finish_guarded(true);
        return 0;
    }
    // The control's own context menu runs a message loop.
    std::optional<ModalScope> modal;
    if (message == WM_CONTEXTMENU) {
        modal.emplace();
    }
    const LRESULT result = CallWindowProcA(editor->own_procedure_, edit, message, wparam, lparam);
    // A host that shows the editor in a dialog would otherwise keep Enter and Escape for itself.
    return message == WM_GETDLGCODE ? result | DLGC_WANTALLKEYS : result;
}

void TextLineEditorWin32::finish_guarded(bool accepted) {
    window_.run_guarded([this, accepted] { finish(accepted); });
}

} // namespace pengui
