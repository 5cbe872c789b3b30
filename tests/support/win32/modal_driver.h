#pragma once

#include <functional>

#include <windows.h>

// Acts for the user inside the message loop of a menu or a dialog, which the test itself cannot reach.
namespace test {

/// Null while none is shown.
HWND find_popup();
HWND find_dialog(const char* title);

/// Has `act` called from whichever message loop is running when `find` first answers a window. It may start
/// the next search.
void once_found(std::function<HWND()> find, std::function<void(HWND)> act);
/// Whether a search has yet to find its window.
bool is_searching();
void stop_searching();

} // namespace test
