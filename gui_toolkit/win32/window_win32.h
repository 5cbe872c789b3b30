#pragma once

#include "gui_toolkit/win32/handles.h"
#include "gui_toolkit/win32/menu_win32.h"
#include "gui_toolkit/win32/modal_scope.h"
#include "gui_toolkit/win32/rendering_buffer_win32.h"
#include "gui_toolkit/win32/text_line_editor_win32.h"
#include "gui_toolkit/window_mixin.h"

#include <functional>

namespace pengui {

/// The toolkit's window as a child of the host's. It also closes when the host destroys that one.
class WindowWin32 final : public WindowMixin {
public:
    /// Sees each Windows message except WM_TIMER and WM_DESTROY, and answers true to keep it.
    using MessageHook = std::function<bool(HWND, UINT, WPARAM, LPARAM)>;

    explicit WindowWin32(Point size, MessageHook hook = {});
    ~WindowWin32() override;

    /// Differs from one library in the process to the next.
    static const char* get_class_name();
    /// Null while closed.
    HWND get_handle() const { return handle_.get(); }

private:
    bool create_window(void* parent) override;
    void destroy_window() override;
    void invalidate(const Rect& rect) override;
    void apply_size() override;
    bool set_tick(int period_ms) override;
    void take_native_capture() override { SetCapture(get_handle()); }
    void release_native_capture() override { ReleaseCapture(); }
    bool has_native_capture() const override { return handle_ && GetCapture() == get_handle(); }
    Point get_cursor_pos() const override;
    void set_cursor_pos(Point point) override;
    void show_cursor(bool shown) override { ShowCursor(shown); }

    static LRESULT CALLBACK window_procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);
    /// False leaves the message to Windows.
    bool handle_message(UINT message, WPARAM wparam, LPARAM lparam);
    bool handle_mouse_message(UINT message, WPARAM wparam, LPARAM lparam);
    void on_paint();
    void on_destroyed_by_host();
    /// The window's top-left corner on the screen.
    Point get_screen_origin() const;

    ModalScope::Tenant tenant_;
    MessageHook hook_;
    WindowClass class_{get_class_name()};
    UniqueWindow handle_;
    bool host_is_destroying_ = false;
    RenderingBufferWin32 buffer_{tile_size};
    TextLineEditorWin32 line_editor_{*this};
    MenuWin32 menu_{*this};
};

} // namespace pengui
