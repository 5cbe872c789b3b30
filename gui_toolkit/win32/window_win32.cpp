/*
 * Connects a native child window to the toolkit. window_procedure() finds the object through the
 * window's link and hands each message to handle_message() inside run_guarded(); from there timer,
 * destruction, paint, capture and mouse messages go to their own handlers. create_window() needs
 * the class before the window and the window before the pixel buffer, and destroy_window() lets go
 * of the window before the class. Mouse positions are passed on relative to the window's top-left
 * corner.
 */
#include "gui_toolkit/win32/window_win32.h"

#include "gui_toolkit/make_window.h"

#include <array>
#include <cstdio>
#include <utility>

#include <windowsx.h>

namespace pengui {
namespace {

constexpr UINT_PTR timer_id = 1;

RECT to_native(const Rect& rect) {
    return {rect.x0, rect.y0, rect.x1, rect.y1};
}

// Each flag is translated by itself, so held buttons combine: left and right together give
// button::left | button::right.
int get_buttons(WPARAM keys) {
    return (keys & MK_LBUTTON ? button::left : 0) | (keys & MK_RBUTTON ? button::right : 0) |
           (keys & MK_MBUTTON ? button::middle : 0);
}

int get_modifiers(WPARAM keys) {
    return (keys & MK_CONTROL ? modifier::ctrl : 0) | (keys & MK_SHIFT ? modifier::shift : 0);
}

// A mouse button's message, with the button that it double-clicks, or 0 for a plain press or
// release.
struct ButtonMessage {
    UINT message;
    int double_click;
};

// Press and release need no mark of their own, because wparam tells which buttons are down after
// the event.
constexpr ButtonMessage button_messages[] = {
    {WM_LBUTTONDOWN, 0}, {WM_LBUTTONUP, 0}, {WM_LBUTTONDBLCLK, button::left},
    {WM_RBUTTONDOWN, 0}, {WM_RBUTTONUP, 0}, {WM_RBUTTONDBLCLK, button::right},
    {WM_MBUTTONDOWN, 0}, {WM_MBUTTONUP, 0}, {WM_MBUTTONDBLCLK, button::middle},
};

// Pairs BeginPaint() with EndPaint(), even when drawing throws. BeginPaint() also validates the
// update region; without it Windows would keep sending WM_PAINT.
class Painting {
public:
    explicit Painting(HWND window) : window_(window) { BeginPaint(window, &state_); }
    ~Painting() { EndPaint(window_, &state_); }

    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    HDC get_context() const { return state_.hdc; }
    Rect get_rect() const {
        return {state_.rcPaint.left, state_.rcPaint.top, state_.rcPaint.right, state_.rcPaint.bottom};
    }

    void fill_plain(const Rect& rect) const {
        if (!rect.is_empty()) {
            const RECT native = to_native(rect);
            FillRect(state_.hdc, &native, GetSysColorBrush(COLOR_3DFACE));
        }
    }

private:
    HWND window_;
    PAINTSTRUCT state_{};
};

} // namespace

std::unique_ptr<WindowInterface> make_window(Point size) {
    return std::make_unique<WindowWin32>(size);
}

WindowWin32::WindowWin32(Point size, MessageHook hook) : WindowMixin(size), hook_(std::move(hook)) {
    set_rendering_buffer(&buffer_);
    set_text_editor(&line_editor_);
    set_menu(&menu_);
}

WindowWin32::~WindowWin32() {
    // Closing has to happen here: virtual calls made from a base class's destructor no longer
    // reach this class.
    close_silently();
}

// The name ends in the low 32 bits of the procedure's address, which tells apart copies of the
// library loaded at different places in one process. An address ending in 1234ABCD gives the
// suffix 1234ABCD. The array is static, so the returned pointer stays valid.
const char* WindowWin32::get_class_name() {
    static const auto name = [] {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "QuarvelAudioPlugin%08X",
                      static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(&window_procedure)));
        return text;
    }();
    return name.data();
}

// After a false result the window may still exist, when only the buffer failed; destroy_window()
// copes with both cases.
bool WindowWin32::create_window(void* parent) {
    if (class_.acquire(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, window_procedure)) {
        handle_ = create_child(static_cast<HWND>(parent), get_class_name(), "Quarvel Audio Plug-in",
                               WS_VISIBLE, Rect::at({}, get_native_size()), this);
    }
    line_editor_.set_parent_window(get_handle());
    menu_.set_parent_window(get_handle());
    return handle_ && buffer_.attach_window(get_handle());
}

void WindowWin32::destroy_window() {
    // When the host destroys the window, WM_DESTROY is already under way, so the handle is given
    // up without a second DestroyWindow(). The class still has that window then, and its share may
    // stay held until a later release.
    if (std::exchange(host_is_destroying_, false)) {
        unlink_window(handle_.release());
    }
    handle_.reset();
    class_.release();
}

void WindowWin32::invalidate(const Rect& rect) {
    const RECT native = to_native(rect);
    InvalidateRect(get_handle(), &native, FALSE);
}

void WindowWin32::apply_size() {
    const Point size = get_native_size();
    if (is_resizable()) {
        MoveWindow(get_handle(), 0, 0, size.x, size.y, TRUE);
    } else {
        // A window of fixed size keeps its place and size, and is only painted again in full.
        invalidate(Rect::at({}, size));
    }
}

bool WindowWin32::set_tick(int period_ms) {
    // Without a procedure of its own, so that the window's is the only way into the library.
    return ::SetTimer(get_handle(), timer_id, period_ms, nullptr) != 0;
}

Point WindowWin32::get_screen_origin() const {
    RECT rect{};
    // The window has neither border nor caption, so its corner is also that of its client area.
    GetWindowRect(get_handle(), &rect);
    return {rect.left, rect.top};
}

Point WindowWin32::get_cursor_pos() const {
    POINT cursor{};
    GetCursorPos(&cursor);
    return Point{cursor.x, cursor.y} - get_screen_origin();
}

void WindowWin32::set_cursor_pos(Point point) {
    const Point on_screen = get_screen_origin() + point;
    SetCursorPos(on_screen.x, on_screen.y);
}

LRESULT CALLBACK WindowWin32::window_procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* const window = get_linked<WindowWin32>(handle);
    // A message that ends in an exception counts as handled.
    bool handled = window != nullptr;
    if (window != nullptr) {
        // The object may be destroyed in here, so only locals are read afterwards.
        window->run_guarded([&] { handled = window->handle_message(message, wparam, lparam); });
    }
    return handled ? 0 : DefWindowProcA(handle, message, wparam, lparam);
}

bool WindowWin32::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    // No hook may keep these two from the window.
    if (message == WM_TIMER && wparam == timer_id) {
        run_timer_pass();
        return true;
    }
    if (message == WM_DESTROY) {
        on_destroyed_by_host();
        return true;
    }
    // A hook that returns true ends the handling, and the message gets no default treatment
    // either.
    if (hook_ && hook_(get_handle(), message, wparam, lparam)) {
        return true;
    }
    switch (message) {
    case WM_PAINT:
        on_paint();
        return true;
    case WM_CAPTURECHANGED:
        on_capture_changed();
        return true;
    default:
        return handle_mouse_message(message, wparam, lparam);
    }
}

bool WindowWin32::handle_mouse_message(UINT message, WPARAM wparam, LPARAM lparam) {
    // These macros keep the sign. With the mouse captured, a point left of the window may have x =
    // -5, which LOWORD would turn into 65531.
    const Point point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    if (message == WM_MOUSEMOVE) {
        on_mouse_move(point);
        return true;
    }
    if (message == WM_MOUSEWHEEL) {
        // A notch is 120 units, so a delta of -60 from a fine wheel gives -0.5.
        constexpr float notches_per_step = 1.0F / WHEEL_DELTA;
        // Unlike the other mouse messages, this one carries a position on the screen.
        on_mouse_wheel(point - get_screen_origin(), GET_WHEEL_DELTA_WPARAM(wparam) * notches_per_step,
                       get_modifiers(wparam));
        return true;
    }
    for (const ButtonMessage& known : button_messages) {
        if (known.message == message) {
            on_mouse_button(point, get_buttons(wparam), get_modifiers(wparam), known.double_click);
            return true;
        }
    }
    return false;
}

void WindowWin32::on_paint() {
    const WatchPtr alive(this);
    // Runs before BeginPaint(), so that whatever the timers invalidate is part of this paint. A
    // handler may also close or destroy the window, hence the check that follows.
    run_timer_pass();
    if (!alive || !handle_) {
        return;
    }
    const Painting painting(get_handle());
    // The context is valid only until `painting` ends.
    buffer_.set_target_dc(painting.get_context());
    if (const Rect rect = clip_to_content(painting.get_rect()); !rect.is_empty()) {
        redraw(rect);
    }
    const Point content = get_size();
    const Point whole = get_native_size();
    // Fills what the content leaves free. For content of 300 x 200 in a window of 320 x 240, this
    // is the full-width strip from y = 200 to 240, and the next is the strip from x = 300 to 320
    // above it. They do not overlap, and with equal sizes both are empty.
    painting.fill_plain({0, content.y, whole.x, whole.y});
    painting.fill_plain({content.x, 0, whole.x, content.y});
}

void WindowWin32::on_destroyed_by_host() {
    // Set before close(), so that destroy_window() knows not to destroy the handle itself.
    host_is_destroying_ = true;
    close();
}

} // namespace pengui
