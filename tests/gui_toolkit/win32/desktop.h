#pragma once

#include "gui_toolkit/win32/window_win32.h"
#include "tests/support/probe_node.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace test {

/// A host's window on the screen, with an open toolkit window of 200 x 150 inside it.
class Desktop : public testing::Test {
protected:
    /// The top-left corner of both windows on the screen.
    static constexpr pengui::Point origin{300, 200};

    Desktop();
    ~Desktop() override;

    /// Dispatches messages until the condition holds. False after ten seconds without that.
    static bool pump_until(const std::function<bool()>& done);
    static bool is_registered(const char* class_name);
    static bool is_cursor_shown();

    LRESULT send(UINT message, WPARAM wparam, pengui::Point point = {}) const {
        return SendMessageA(window->get_handle(), message, wparam, MAKELPARAM(point.x, point.y));
    }

    HWND host;
    ProbeNode root;
    std::unique_ptr<pengui::WindowWin32> window =
        std::make_unique<pengui::WindowWin32>(pengui::Point{200, 150});
};

} // namespace test
