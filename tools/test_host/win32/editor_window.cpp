/*
 * Hosts a plug-in's editor in a top-level window, and lets a caller click in it, copy its pixels
 * and wait. The constructor asks the plug-in for the editor's size before it makes the window,
 * then passes the window's handle for the editor to open in. Clicks and screenshots go to the
 * child window found there. Messages are dispatched only while pump_until runs, so the editor
 * reacts to posted input only then.
 */
#include "tools/test_host/editor_window.h"

#include <chrono>
#include <stdexcept>

#include <windows.h>

namespace host {
namespace {

// There is no sizing border and no maximize box, so the user cannot change the size that the
// plug-in asked for.
constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The default handling would destroy the window while window_ still holds its handle. Hiding
    // it keeps the handle valid, and is_dismissed reads the hidden state.
    if (message == WM_CLOSE) {
        ShowWindow(window, SW_HIDE);
        return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

const char* window_class() {
    // The static makes the registration happen once, on the first call, however many windows
    // follow.
    static const WNDCLASSA description = [] {
        WNDCLASSA result{};
        result.lpfnWndProc = window_procedure;
        result.hInstance = GetModuleHandleA(nullptr);
        result.hCursor = LoadCursor(nullptr, IDC_ARROW);
        result.lpszClassName = "VeltraneTestHost";
        RegisterClassA(&result);
        return result;
    }();
    return description.lpszClassName;
}

} // namespace

EditorWindow::EditorWindow(Instance& instance, int left, int top) {
    const EditorRect* size = nullptr;
    if (instance.call(Call::get_editor_rect, 0, 0, &size) == 0 || size == nullptr) {
        throw std::runtime_error("the plug-in has no editor");
    }
    RECT frame{size->left, size->top, size->right, size->bottom};
    // Grows the rectangle by the caption and borders, so that the client area matches the editor.
    // The style must be the one given to CreateWindowA.
    AdjustWindowRect(&frame, style, FALSE);
    window_.reset(CreateWindowA(window_class(), instance.text(Call::get_effect_name).c_str(),
                                style | WS_VISIBLE, left, top, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleA(nullptr),
                                nullptr));
    if (!window_) {
        throw std::runtime_error("cannot make a window; is there a display?");
    }
    if (instance.call(Call::open_editor, 0, 0, window_.get()) == 0) {
        throw std::runtime_error("the editor did not open");
    }
}

void* EditorWindow::editor() const {
    return GetWindow(static_cast<HWND>(window_.get()), GW_CHILD);
}

bool EditorWindow::is_dismissed() const {
    // A minimized window still counts as visible, so minimizing does not dismiss the editor.
    return !IsWindowVisible(static_cast<HWND>(window_.get()));
}

void EditorWindow::click(int x, int y) const {
    PostMessageA(static_cast<HWND>(editor()), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageA(static_cast<HWND>(editor()), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    // pump_until empties the queue before it first asks, so normally both messages have been
    // handled by then. A control that still holds the mouse capture prolongs the wait.
    pump_until([] { return GetCapture() == nullptr; });
}

Screenshot EditorWindow::take_screenshot() const {
    const auto window = static_cast<HWND>(editor());
    UpdateWindow(window);
    RECT area{};
    GetClientRect(window, &area);

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = area.right;
    // A negative height asks for the top row first. At 32 bits a pixel, rows need no padding, so
    // the pixels fit the vector exactly.
    format.bmiHeader.biHeight = -area.bottom;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;

    Screenshot shot{area.right, area.bottom, std::vector<std::uint32_t>(area.right * area.bottom)};
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, shot.width, shot.height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const bool copied = BitBlt(memory, 0, 0, shot.width, shot.height, screen, 0, 0, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a device context.
    SelectObject(memory, previous);
    const int rows = GetDIBits(memory, bitmap, 0, shot.height, shot.pixels.data(), &format, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);

    if (!copied || rows == 0) {
        throw std::runtime_error("cannot read the editor's pixels");
    }
    for (std::uint32_t& pixel : shot.pixels) {
        // The top byte carries no colour and may hold anything: 0xFF102030 becomes 0x102030.
        pixel &= 0xFFFFFF;
    }
    return shot;
}

void EditorWindow::Destroy::operator()(void* window) const {
    DestroyWindow(static_cast<HWND>(window));
}

// Returns true as soon as done() holds, or false once the time is up. done() is asked at least
// once, even with zero seconds.
bool pump_until(const std::function<bool()>& done, double seconds) {
    constexpr DWORD poll_ms = 10;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        // The deadline is tested here too, since a fast timer can keep the queue from ever running empty.
        for (MSG message; Clock::now() < deadline && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (done()) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        // Wakes on new input, or after 10 ms so that a condition no message announces is still
        // noticed.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, poll_ms, QS_ALLINPUT);
    }
}

void pump_for(double seconds) {
    pump_until([] { return false; }, seconds);
}

} // namespace host
