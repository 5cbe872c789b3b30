/*
 * Turns the request into style flags, blocks in the system's message box and maps the pressed
 * button back to an answer. An exception on the way, such as one from copying the texts, comes
 * back as `failed`.
 */
#include "gui_toolkit/simple_message_box.h"

#include "gui_toolkit/win32/modal_scope.h"

#include <iterator>
#include <string>

#include <windows.h>

namespace sys {
namespace {

UINT get_buttons_style(SimpleMessageBox::Buttons buttons) {
    switch (buttons) {
    case SimpleMessageBox::Buttons::ok_cancel:
        return MB_OKCANCEL;
    case SimpleMessageBox::Buttons::yes_no:
        return MB_YESNO;
    default:
        return MB_OK;
    }
}

UINT get_default_style(int button) {
    constexpr UINT styles[] = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3, MB_DEFBUTTON4};
    // Index 1 gives MB_DEFBUTTON2. An index outside 0 to 3 gives 0, which makes the first button
    // the default.
    return button >= 0 && button < std::ssize(styles) ? styles[button] : 0;
}

} // namespace

SimpleMessageBox::Answer SimpleMessageBox::show(std::string_view title, std::string_view text,
                                                Buttons buttons, int default_button) try {
    const UINT style = MB_SETFOREGROUND | get_buttons_style(buttons) | get_default_style(default_button);
    const pengui::ModalScope modal;
    // A string_view need not end in a zero, so both texts are copied into strings that live until
    // the call returns.
    switch (
        MessageBoxA(GetForegroundWindow(), std::string(text).c_str(), std::string(title).c_str(), style)) {
    case IDOK:
    case IDYES:
        return Answer::yes;
    case IDCANCEL:
    case IDNO:
        return Answer::no;
    default:
        return Answer::failed;
    }
} catch (...) {
    return Answer::failed;
}

} // namespace sys
