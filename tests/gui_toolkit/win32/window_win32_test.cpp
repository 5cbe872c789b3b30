/*
 * Checks the native window against the real desktop: its messages, cursor, painting, line editor
 * and lifetime. Input is sent straight to the window or made by moving the real cursor, and the
 * probe root records a line for what reaches it. take() returns those lines and empties the
 * record, so each comparison covers what came since the last one. Messages that Windows queues,
 * such as real cursor moves and timers, arrive only while pump_until() runs.
 */
#include "foundation/system.h"
#include "tests/gui_toolkit/win32/desktop.h"

#include <algorithm>
#include <thread>

namespace pengui {
namespace {

using test::Lines;

class NativeWindow : public test::Desktop {
protected:
    static Point get_cursor() {
        POINT cursor;
        GetCursorPos(&cursor);
        return Point{cursor.x, cursor.y} - origin;
    }

    static void put_cursor(Point point) { SetCursorPos(origin.x + point.x, origin.y + point.y); }

    /// Moves the real cursor, and waits for the line that this should cause.
    bool hears_after_moving_to(Point point, const std::string& line) {
        put_cursor(point);
        // Other lines heard meanwhile are thrown away by take(), so a later take() does not see
        // them.
        return pump_until([&] { return std::ranges::count(root.take(), line) > 0; });
    }

    HWND start_edit(const std::string& text) {
        EXPECT_EQ(root.process(TextInputRequest(root, text, {10, 10, 90, 24})), request_done);
        // The editor is a child window of class EDIT, found by that class. The result is null if
        // there is none.
        return FindWindowExA(window->get_handle(), nullptr, "EDIT", nullptr);
    }
};

TEST_F(NativeWindow, MouseMessagesAreTranslated) {
    struct Case {
        UINT message;
        WPARAM wparam;
        Point point;
        const char* expected;
    };
    // Negative positions must survive being packed into 16 bits each. The wheel's row adds the
    // origin because Windows gives that message in screen coordinates, unlike the others, and its
    // -240 is two notches of 120, hence -2. The buttons add up as left 1, right 2 and middle 4,
    // and the keys as control 1 and shift 2.
    const Case cases[] = {
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, {3, 4}, "click 3,4 buttons 1 keys 1 double 0"},
        {WM_RBUTTONUP, MK_MBUTTON | MK_SHIFT, {-3, -4}, "click -3,-4 buttons 4 keys 2 double 0"},
        {WM_RBUTTONDBLCLK, MK_RBUTTON, {3, 4}, "click 3,4 buttons 2 keys 0 double 2"},
        {WM_MBUTTONDBLCLK, MK_MBUTTON, {3, 4}, "click 3,4 buttons 4 keys 0 double 4"},
        {WM_MOUSEMOVE, 0, {-1, 7}, "move -1,7"},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -240), origin + Point{5, 6}, "wheel 5,6 by -2.000000 keys 2"},
    };
    for (const Case& c : cases) {
        send(c.message, c.wparam, c.point);
        EXPECT_EQ(root.take(), Lines{c.expected});
    }
}

TEST_F(NativeWindow, HookMayKeepAMessageFromTheWindow) {
    // The hook returns true for the release of the left button alone, so that message is missing
    // from the lines while the move arrives. The replaced window goes without a word to the root,
    // which is why the lines begin with "show".
    window = std::make_unique<WindowWin32>(
        Point{50, 50}, [](HWND, UINT message, WPARAM, LPARAM) { return message == WM_LBUTTONUP; });
    window->set_control_root(&root);
    window->open(host);
    send(WM_LBUTTONUP, 0);
    send(WM_MOUSEMOVE, 0);
    EXPECT_EQ(root.take(), (Lines{"show", "move 0,0"}));
}

TEST_F(NativeWindow, PlainCaptureFollowsTheCursorOutOfTheWindowUntilItsOwnThreadReleasesIt) {
    put_cursor({50, 50});
    ASSERT_EQ(root.process(MouseCapture(root, CaptureMode::plain)), request_done);
    EXPECT_TRUE(is_cursor_shown());
    // The window is 200 wide, so x = 250 lies outside it and is heard only thanks to the capture.
    EXPECT_TRUE(hears_after_moving_to({250, 60}, "move 250,60"));

    // Windows ties the mouse capture to a thread, so a release from elsewhere could not take
    // effect. It must be refused and leave the capture as it was, without a "lost".
    std::thread([&] { EXPECT_EQ(root.process(MouseRelease(root)), request_refused); }).join();
    EXPECT_EQ(GetCapture(), window->get_handle());
    EXPECT_EQ(root.process(MouseRelease(root)), request_done);
    EXPECT_EQ(root.take(), Lines{"lost"});
}

TEST_F(NativeWindow, RelativeCaptureHidesTheCursorReportsMovementsAndPutsItBack) {
    ASSERT_TRUE(hears_after_moving_to({50, 50}, "move 50,50"));
    ASSERT_EQ(root.process(MouseCapture(root, CaptureMode::relative)), request_done);
    const auto start = sys::get_tick_count();
    EXPECT_FALSE(is_cursor_shown());
    // A relative capture fetches the cursor back, and lets a release place it, only once it has
    // lasted a quarter of a second. The checks below need both.
    pump_until([&] { return sys::get_tick_count() - start >= 250; });

    // The line holds the distance from 50,50, not a position: 53 - 50 = 3 and 40 - 50 = -10.
    EXPECT_TRUE(hears_after_moving_to({53, 40}, "move 3,-10"));
    EXPECT_EQ(get_cursor(), (Point{50, 50}));
    root.process(MouseRelease(root, Point{20, 30}));
    EXPECT_EQ(get_cursor(), (Point{20, 30}));
    EXPECT_TRUE(is_cursor_shown());
}

TEST_F(NativeWindow, PaintsItsTilesAndPlainMargins) {
    root.react = [](const MessageDown& message) {
        if (const auto* redraw = message.as<Redraw>()) {
            for (int y = 0; y < redraw->area.height(); ++y) {
                // The colour is made from the position in the window, while the buffer is
                // addressed from the tile's own corner. A tile drawn in the wrong place would
                // therefore show wrong colours.
                Point point = redraw->area.top_left() + Point{0, y};
                for (Pixel& pixel : redraw->buffer.get_run({0, y}, redraw->area.width())) {
                    pixel = Pixel::from_word(point.x++ << 16 | point.y << 8 | 7);
                }
            }
        }
    };
    // The window stays 200 x 150 while its content shrinks to 180 x 140, which leaves margins at
    // the right and the bottom.
    window->set_size({180, 140});
    UpdateWindow(window->get_handle());

    HDC context = GetDC(window->get_handle());
    // The two points in the middle lie on either side of the tile border at 128, and the last is
    // the content's final pixel.
    for (const Point p : {Point{0, 0}, {127, 128}, {128, 127}, {179, 139}}) {
        EXPECT_EQ(GetPixel(context, p.x, p.y), RGB(p.x, p.y, 7));
    }
    EXPECT_EQ(GetPixel(context, 180, 0), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(GetPixel(context, 199, 149), GetSysColor(COLOR_3DFACE));
    ReleaseDC(window->get_handle(), context);

    // Once resizable, the native window follows the size of its content instead of keeping
    // margins.
    window->set_resizable(true);
    window->set_size({90, 70});
    RECT client;
    GetClientRect(window->get_handle(), &client);
    EXPECT_EQ((Point{client.right, client.bottom}), (Point{90, 70}));
}

TEST_F(NativeWindow, TimersAndThePollRunWithoutRepainting) {
    int polls = 0;
    int ticks = 0;
    window->set_poll([&] { ++polls; });
    root.react = [&](const MessageDown& message) {
        EXPECT_EQ(message.as<GraphicMessage>(), nullptr);
        ticks += message.as<Notify>() != nullptr;
    };
    root.set_timer(0.03F);
    // Three of each show that both repeat, rather than run once.
    EXPECT_TRUE(pump_until([&] { return polls >= 3 && ticks >= 3; }));
}

TEST_F(NativeWindow, EditEndsOnceWithItsTextAndGivesTheFocusBack) {
    // Return and a loss of focus accept the text, while Escape and a stop request reject it. Of
    // 2000 characters, the first 1023 are reported.
    const std::pair<std::function<void(HWND)>, std::string> cases[] = {
        {[](HWND edit) { SendMessageA(edit, WM_CHAR, VK_RETURN, 0); }, "accepted x"},
        {[](HWND edit) { SendMessageA(edit, WM_CHAR, VK_ESCAPE, 0); }, "rejected x"},
        {[&](HWND) { SetFocus(host); }, "accepted x"},
        {[&](HWND) { root.process(TextInputStop()); }, "rejected x"},
        {[](HWND edit) {
             SetWindowTextA(edit, std::string(2000, 'y').c_str());
             SendMessageA(edit, WM_CHAR, VK_RETURN, 0);
         },
         "accepted " + std::string(1023, 'y')},
    };
    for (const auto& [end_edit, expected] : cases) {
        HWND edit = start_edit("all selected");
        EXPECT_EQ(GetFocus(), edit);
        // The editor starts with its whole text selected, so the typed "x" replaces "all
        // selected".
        SendMessageA(edit, WM_CHAR, 'x', 0);
        end_edit(edit);
        EXPECT_EQ(root.take(), Lines{expected});
        EXPECT_FALSE(IsWindow(edit));
        EXPECT_EQ(GetFocus(), host);
    }
}

TEST_F(NativeWindow, NoExceptionLeavesAProcedureAndTheHostKeepsItsRoundingAndCursor) {
    const std::function<void()> events[] = {
        [&] { send(WM_LBUTTONDOWN, MK_LBUTTON); },
        [&] {
            RedrawWindow(window->get_handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            // The paint has to validate its area even though the listener threw, because Windows
            // sends WM_PAINT again as long as an area is invalid.
            EXPECT_FALSE(GetUpdateRect(window->get_handle(), nullptr, FALSE))
                << "it would be asked to paint for ever";
        },
        [&] { SendMessageA(start_edit(""), WM_CHAR, VK_RETURN, 0); },
        [&] {
            // A new timer fires at the first pass and not after its period, so the long period
            // does not matter. The exception ends the capture, and the cursor's return ends the
            // wait.
            root.set_timer(100);
            pump_until(is_cursor_shown);
        },
    };
    // Each message now throws, after checking that listeners run with rounding to nearest whatever
    // mode the host has set.
    root.react = [](const MessageDown&) {
        EXPECT_EQ(_MM_GET_ROUNDING_MODE(), _MM_ROUND_NEAREST);
        throw std::runtime_error("listener");
    };
    for (const auto& event : events) {
        // The capture hides the cursor, so the checks after the event prove that the exception
        // gave the mouse back.
        root.process(MouseCapture(root, CaptureMode::relative));
        _MM_SET_ROUNDING_MODE(_MM_ROUND_UP);
        EXPECT_NO_THROW(event());
        EXPECT_EQ(_MM_GET_ROUNDING_MODE(), _MM_ROUND_UP);
        _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
        EXPECT_TRUE(is_cursor_shown());
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(NativeWindow, DestructionWhileOpenLeavesNothingAndTheClassGoesWithTheLastWindow) {
    HWND handle = window->get_handle();
    // Opening an open window succeeds and changes nothing, as the unchanged handle shows.
    EXPECT_EQ(window->open(host), 0);
    EXPECT_EQ(window->get_handle(), handle);
    auto second = std::make_unique<WindowWin32>(Point{10, 10});
    ASSERT_EQ(second->open(host), 0);
    root.process(MouseCapture(root, CaptureMode::relative));
    start_edit("");

    window.reset();
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_TRUE(is_cursor_shown());
    // The second window still needs the class, so it may go only with that one.
    EXPECT_TRUE(is_registered(WindowWin32::get_class_name()));
    second.reset();
    EXPECT_FALSE(is_registered(WindowWin32::get_class_name()));
}

TEST_F(NativeWindow, DestructionOnAnotherThreadLeavesNoWayIntoTheLibrary) {
    HWND handle = window->get_handle();
    const LONG_PTR own_procedure = GetWindowLongPtrA(handle, GWLP_WNDPROC);
    MSG tick;
    // The tick is taken from the queue but not dispatched. The lParam of WM_TIMER holds the
    // address of a timer procedure, or 0 when the tick goes through the window procedure.
    ASSERT_GT(GetMessageA(&tick, handle, WM_TIMER, WM_TIMER), 0);
    EXPECT_EQ(tick.lParam, 0) << "a timer procedure would be called past the window's";

    // Windows lets only the thread that created a window destroy it. From another thread the
    // window's procedure is therefore replaced at once, and the window itself disappears when its
    // own thread next pumps messages.
    std::thread([&] { window.reset(); }).join();
    EXPECT_NE(GetWindowLongPtrA(handle, GWLP_WNDPROC), own_procedure);
    EXPECT_TRUE(pump_until([&] { return !IsWindow(handle); }));
}

TEST_F(NativeWindow, HostDestroyingItsWindowFirstClosesOurs) {
    root.process(MouseCapture(root, CaptureMode::relative));
    int closings = 0;
    window->set_closing([&] { ++closings; });
    DestroyWindow(host);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(root.take(), (Lines{"disconnect", "hide", "lost"}));
    EXPECT_FALSE(window->is_open());
    EXPECT_TRUE(is_cursor_shown());
    // The host is no longer a window, so opening fails, and the failed attempt must not leave the
    // class registered.
    EXPECT_EQ(window->open(host), -1);
    EXPECT_FALSE(is_registered(WindowWin32::get_class_name()));

    // The second round has an edit in progress instead of a capture. Both the native editor and
    // the toolkit's record of it must end with the host.
    host = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(window->open(host), 0);
    HWND edit = start_edit("text");
    DestroyWindow(host);
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_FALSE(window->get_text_editor()->is_active());
    window.reset();
    EXPECT_FALSE(is_registered(WindowWin32::get_class_name()));
}

} // namespace
} // namespace pengui
