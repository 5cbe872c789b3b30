#pragma once

#include "gui_toolkit/core/geometry.h"

#include <memory>
#include <type_traits>

#include <windows.h>

// Owners of Windows handles, and the link from a window to the object behind it.
namespace pengui {

template <auto release>
struct HandleDeleter {
    template <class Handle>
    void operator()(Handle handle) const {
        release(handle);
    }
};

template <class Handle, auto release>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<release>>;

/// Returns the procedure that the window had.
WNDPROC replace_procedure(HWND window, WNDPROC procedure);

/// The window's remaining messages reach no object.
void unlink_window(HWND window);
/// On a thread other than the window's, this only cuts it off from the library and asks it to close.
void unlink_and_destroy(HWND window);

template <class Object>
Object* get_linked(HWND window) {
    return reinterpret_cast<Object*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// Functions of a system library have no address that is known when compiling.
void delete_gdi_object(HGDIOBJ object);
void destroy_menu(HMENU menu);

using UniqueWindow = UniqueHandle<HWND, unlink_and_destroy>;
using UniqueMenu = UniqueHandle<HMENU, destroy_menu>;
using UniqueFont = UniqueHandle<HFONT, delete_gdi_object>;
using UniqueBitmap = UniqueHandle<HBITMAP, delete_gdi_object>;

/// A child window of this library, linked to `object`; null on failure.
UniqueWindow create_child(HWND parent, const char* class_name, const char* title, DWORD style,
                          const Rect& rect, void* object);

/// A share in a window class of this library. Windows refuses to unregister a class that has windows, so the
/// class goes with the last share that is released after its window.
class WindowClass {
public:
    explicit WindowClass(const char* name) : name_(name) {}
    ~WindowClass() { release(); }

    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    /// A failure is reported to the debugger.
    bool acquire(UINT style, WNDPROC procedure);
    void release();

private:
    const char* name_;
    bool held_ = false;
};

} // namespace pengui
