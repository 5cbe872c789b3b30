/*
 * Creates and destroys the library's windows and registers their classes. A window's user data
 * holds the pointer to the object behind it, which is set after creation and cleared before
 * destruction, so the messages sent during either find no object.
 */
#include "gui_toolkit/win32/handles.h"

#include "foundation/system.h"

namespace pengui {
namespace {

HINSTANCE get_library() {
    return static_cast<HINSTANCE>(sys::get_module());
}

void link(HWND window, void* object) {
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
}

} // namespace

// The user data and the link stay as they are; only the handling of messages changes hands.
WNDPROC replace_procedure(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

void unlink_window(HWND window) {
    link(window, nullptr);
}

// The link goes first because DestroyWindow() sends WM_DESTROY before it returns, and the owner
// may be half destroyed by then.
void unlink_and_destroy(HWND window) {
    unlink_window(window);
    if (!DestroyWindow(window)) {
        // Only its own thread may destroy it, and the library may be gone before that thread gets to it.
        replace_procedure(window, DefWindowProcA);
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
}

void delete_gdi_object(HGDIOBJ object) {
    DeleteObject(object);
}

void destroy_menu(HMENU menu) {
    DestroyMenu(menu);
}

UniqueWindow create_child(HWND parent, const char* class_name, const char* title, DWORD style,
                          const Rect& rect, void* object) {
    UniqueWindow window(CreateWindowExA(0, class_name, title, WS_CHILD | style, rect.x0, rect.y0,
                                        rect.width(), rect.height(), parent, nullptr, get_library(),
                                        nullptr));
    if (window) {
        // A failed creation returns a null owner, and there is nothing to link.
        link(window.get(), object);
    }
    return window;
}

bool WindowClass::acquire(UINT style, WNDPROC procedure) {
    WNDCLASSA description{};
    description.style = style;
    description.lpfnWndProc = procedure;
    description.hInstance = get_library();
    description.hCursor = LoadCursor(nullptr, IDC_ARROW);
    description.lpszClassName = name_;
    // A class that another share has registered counts as held too, so each share can release it
    // without knowing who came first.
    held_ = RegisterClassA(&description) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    if (!held_) {
        sys::print_win_error(GetLastError());
    }
    return held_;
}

void WindowClass::release() {
    if (!held_) {
        return;
    }
    const DWORD error = UnregisterClassA(name_, get_library()) ? ERROR_SUCCESS : GetLastError();
    // The window that is left may be this share's own, in the middle of its destruction: the next call tries
    // again.
    held_ = error == ERROR_CLASS_HAS_WINDOWS;
    // A class that is already gone is no error: another share may have unregistered it.
    if (!held_ && error != ERROR_SUCCESS && error != ERROR_CLASS_DOES_NOT_EXIST) {
        sys::print_win_error(error);
    }
}

} // namespace pengui
