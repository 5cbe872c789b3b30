/*
 * Puts a toolkit window inside a real host window for each test, with a probe node as its control
 * root. The constructor opens the window, dispatches what the opening caused and empties the
 * probe, so a test starts with no lines recorded. Tests then wait by pumping messages through
 * pump_until().
 */
#include "tests/gui_toolkit/win32/desktop.h"

#include "foundation/system.h"
#include "tests/support/win32/modal_driver.h"

namespace test {

Desktop::Desktop()
    : host(CreateWindowA("STATIC", "Host", WS_POPUP | WS_VISIBLE, origin.x, origin.y, 400, 300, nullptr,
                         nullptr, nullptr, nullptr)) {
    sys::set_module(GetModuleHandleA(nullptr));
    // Out of the way, so that only the test makes mouse messages.
    SetCursorPos(5, 5);
    SetForegroundWindow(host);
    SetFocus(host);
    window->set_control_root(&root);
    EXPECT_EQ(window->open(host), 0);
    // The high word holds the kinds of message now in the queue. Timers are left out because a
    // ticking window could keep the queue from ever looking empty.
    pump_until([] { return GetQueueStatus(QS_ALLINPUT & ~QS_TIMER) >> 16 == 0; });
    root.take();
}

Desktop::~Desktop() {
    stop_searching();
    // The toolkit's window goes before the host, as destroying the host would take its child
    // windows along.
    window.reset();
    DestroyWindow(host);
}

bool Desktop::pump_until(const std::function<bool()>& done) {
    for (const ULONGLONG deadline = GetTickCount64() + 10'000; !done();) {
        if (GetTickCount64() > deadline) {
            return false;
        }
        if (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        } else {
            // The wait ends after 10 ms even without a message, so a condition that depends on the
            // clock alone is still tested.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    return true;
}

bool Desktop::is_registered(const char* class_name) {
    WNDCLASSA description;
    return GetClassInfoA(GetModuleHandleA(nullptr), class_name, &description) != 0;
}

bool Desktop::is_cursor_shown() {
    // ShowCursor() returns the new display count, and the pair of calls leaves it unchanged: 0
    // goes to -1 and back to 0, which is shown, while -1 comes back as -1, which is hidden.
    ShowCursor(FALSE);
    return ShowCursor(TRUE) >= 0;
}

} // namespace test
