/*
 * Polls for a window by timer, and acts on it from inside the modal loop that shows it. There is
 * one search at a time, held in variables that all the functions share.
 */
#include "tests/support/win32/modal_driver.h"

#include <utility>

namespace test {
namespace {

std::function<HWND()> find_window;
std::function<void(HWND)> act_on_window;
UINT_PTR search_timer = 0;

HWND find_visible(const char* class_name, const char* title) {
    HWND found = FindWindowA(class_name, title);
    return IsWindowVisible(found) ? found : nullptr;
}

void CALLBACK search(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/) {
    if (HWND found = find_window()) {
        // The search ends and the action is taken out before it runs, because it may call
        // once_found() and fill both again.
        stop_searching();
        std::exchange(act_on_window, {})(found);
    }
}

} // namespace

HWND find_popup() {
    return find_visible("#32768", nullptr);
}

HWND find_dialog(const char* title) {
    return find_visible("#32770", title);
}

void once_found(std::function<HWND()> find, std::function<void(HWND)> act) {
    find_window = std::move(find);
    act_on_window = std::move(act);
    // Without a window, the timer's messages reach `search` through any loop that this thread
    // runs.
    search_timer = SetTimer(nullptr, search_timer, 10, search);
}

bool is_searching() {
    return search_timer != 0;
}

void stop_searching() {
    KillTimer(nullptr, std::exchange(search_timer, 0));
}

} // namespace test
