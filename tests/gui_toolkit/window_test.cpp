/*
 * Checks the window logic that does not depend on a platform, with a fake window and a clock that
 * the tests move themselves. Requests go up from a node to the window through process(), and
 * messages come down to the probes, which record them as lines or pass them to react. Time passes
 * in two ways: advance_clock() only moves the clock, and run_for() also lets the window do its
 * periodic work. Several tests close or destroy the window from within a callback or let a
 * listener throw, because the window must keep its state in order through that.
 */
#include "tests/support/fake_window.h"

#include "gui_toolkit/controls/control_interface.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/fake_system.h"
#include "tests/support/probe_node.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pengui {
namespace {

using test::Lines;
using test::ProbeNode;

std::string fired(int id) {
    return "timer " + std::to_string(id);
}

class OpenWindow : public testing::Test {
protected:
    OpenWindow() {
        test::advance_clock(10);
        window->set_control_root(&root);
        window->open(nullptr);
        // Drops the line about the opening, so that each test starts with an empty record.
        root.take();
    }

    ProbeNode root;
    ProbeNode other;
    // Declared last and so destroyed first, while both nodes still exist.
    std::unique_ptr<test::FakeWindow> window = std::make_unique<test::FakeWindow>(Point{300, 200});
};

TEST_F(OpenWindow, TreesHearOfOpeningAndClosingInOrder) {
    Lines heard;
    root.react = [&](auto& message) { heard.push_back("controls " + ProbeNode::describe(message)); };
    other.react = [&](auto& message) { heard.push_back("background " + ProbeNode::describe(message)); };
    window->set_background_root(&other);
    window->set_closing([&] {
        heard.emplace_back("owner closing");
        // The owner's failure must not stop the closing: both trees still hear of it below.
        throw std::runtime_error("The owner fails");
    });

    window->close();
    EXPECT_EQ(root.process(Invalidate(0, 0, 5, 5)), request_refused);
    window->refuse_open = true;
    // A refused opening tells the trees nothing, so the expected lines hold just one pair of
    // "show". The background shows before the controls, whereas in closing the controls come
    // first.
    EXPECT_EQ(window->open(nullptr), -1);
    window->refuse_open = false;
    EXPECT_EQ(window->open(nullptr), 0);
    EXPECT_EQ(heard, (Lines{"owner closing", "controls disconnect", "background disconnect", "controls hide",
                            "background hide", "background show", "controls show"}));
}

TEST_F(OpenWindow, RedrawGoesTileByTileDownEachColumnWithoutAllocating) {
    std::vector<Rect> areas;
    root.react = [&](const MessageDown& message) { areas.push_back(message.area); };
    window->paint();
    const Rect all{0, 0, 300, 200};
    // Tiles are 128 on a side and cut at the edge, so 300 x 200 gives columns 128, 128 and 44 wide
    // and rows 128 and 72 high. The whole area is announced once before the tiles and once after
    // them.
    EXPECT_EQ(areas, (std::vector<Rect>{all,
                                        {0, 0, 128, 128},
                                        {0, 128, 128, 200},
                                        {128, 0, 256, 128},
                                        {128, 128, 256, 200},
                                        {256, 0, 300, 128},
                                        {256, 128, 300, 200},
                                        all}));
    // The listener has to go first, since its push_back() allocates.
    root.react = {};
    const test::AllocationCounter allocations;
    window->redraw(all);
    EXPECT_EQ(allocations.count(), 0U);
}

TEST_F(OpenWindow, InvalidationIsClippedToTheContent) {
    EXPECT_EQ(root.process(Invalidate(-5, 190, 10, 500)), request_done);
    // This area lies wholly to the right of the content. The request is still accepted but
    // invalidates nothing, while the first one is cut to 0,190 - 10,200.
    EXPECT_EQ(root.process(Invalidate(400, 0, 500, 10)), request_done);
    EXPECT_EQ(window->take_invalidations(), (std::vector<Rect>{{0, 190, 10, 200}}));
    EXPECT_EQ(window->process(MouseMove({1, 1})), request_refused);
}

TEST_F(OpenWindow, CaptureGoesToOneOwnerAtATime) {
    window->process(MouseCapture(other, CaptureMode::hidden));
    // A repeated capture by the same owner neither reports a loss nor hides the cursor twice, so
    // the single change of owner below is enough to show it again.
    window->process(MouseCapture(other, CaptureMode::hidden));
    EXPECT_FALSE(window->is_cursor_shown());
    window->move_to({-7, 900});
    window->process(MouseCapture(root, CaptureMode::plain));
    EXPECT_EQ(other.take(), (Lines{"move -7,900", "lost"}));
    EXPECT_TRUE(window->is_cursor_shown());

    window->steal_capture();
    EXPECT_EQ(root.take(), Lines{"lost"});
    // The theft has already ended the capture, so there is nothing left to release.
    EXPECT_EQ(window->process(MouseRelease(root)), request_refused);
    window->refuse_capture = true;
    EXPECT_EQ(window->process(MouseCapture(root, CaptureMode::relative)), request_refused);
    EXPECT_TRUE(window->is_cursor_shown());
}

TEST_F(OpenWindow, RelativeCaptureReportsMovementsAndFetchesTheCursorBackNowAndThen) {
    window->cursor = {50, 50};
    root.process(MouseCapture(root, CaptureMode::relative));
    // The cursor is first fetched back after 0.249 + 0.001 = 0.25 s, and then 0.1 s after the
    // previous time. In between it stays where the move left it. Each line reads 1,-3, so the jump
    // back is never reported as a movement.
    const std::pair<double, Point> waits_and_cursors[] = {
        {0.249, {51, 47}}, {0.001, {50, 50}}, {0.099, {51, 47}}, {0.001, {50, 50}}};
    for (const auto& [wait, cursor] : waits_and_cursors) {
        test::advance_clock(wait);
        window->move_by({1, -3});
        EXPECT_EQ(root.take(), Lines{"move 1,-3"});
        EXPECT_EQ(window->cursor, cursor);
    }
    root.process(MouseRelease(root));
    window->move_to({70, 80});
    EXPECT_EQ(root.take(), (Lines{"lost", "move 70,80"}));
}

TEST_F(OpenWindow, ReleasePlacesTheCursorOnlyAfterALongRelativeCapture) {
    struct Case {
        CaptureMode mode;
        double held;
        std::optional<Point> asked;
        Point expected;
    };
    // At 0.249 s the capture is too short and the cursor stays at 60,60, even though a point was
    // asked for. From 0.25 s it goes to that point, or back to 50,50, where the capture began, if
    // none was given. A plain capture leaves it alone however long it lasts.
    const Case cases[] = {
        {CaptureMode::relative, 0.249, Point{5, 5}, {60, 60}},
        {CaptureMode::relative, 0.25, Point{5, 5}, {5, 5}},
        {CaptureMode::relative, 0.25, {}, {50, 50}},
        {CaptureMode::plain, 1, Point{5, 5}, {60, 60}},
    };
    for (const Case& c : cases) {
        window->cursor = {50, 50};
        root.process(MouseCapture(root, c.mode));
        window->move_to({60, 60});
        test::advance_clock(c.held);
        EXPECT_EQ(root.process(MouseRelease(root, c.asked)), request_done);
        EXPECT_EQ(window->cursor, c.expected) << "case " << &c - cases;
        EXPECT_TRUE(window->is_cursor_shown());
    }
}

TEST_F(OpenWindow, DirectMovesAreInTheControlsCoordinatesEvenUnderACapture) {
    struct Subscriber : ControlInterface {
        int on_mouse_direct_move(const MouseDirectMove& move) override {
            points.push_back(move.point);
            // Each subscriber leaves while the move is being handed out, which must not make the
            // window skip the other one. It also means that the second move is heard by neither.
            return window->process(MouseDirectRelease(*this));
        }
        WindowInterface* window = nullptr;
        std::vector<Point> points;
    } subscribers[2];
    for (Subscriber& subscriber : subscribers) {
        subscriber.window = window.get();
        subscriber.set_absolute_position({10, 20});
        window->process(MouseDirectCapture(subscriber));
    }
    window->cursor = {3, 3};
    root.process(MouseCapture(root, CaptureMode::relative));
    window->move_to({15, 15});
    window->move_to({16, 16});
    for (const Subscriber& subscriber : subscribers) {
        // The cursor at 15,15 less the control's corner at 10,20 gives 5,-5, a position and not a
        // distance despite the root's relative capture.
        EXPECT_EQ(subscriber.points, (std::vector<Point>{{5, -5}}));
    }
}

TEST_F(OpenWindow, TimersFireAtOnceAndThenByPeriodNewestFirst) {
    const int slow = root.set_timer(0.095F);
    const int fast = root.set_timer(0.035F);
    window->run_for(0.12);
    EXPECT_EQ(root.take(), (Lines{fired(fast), fired(slow), fired(fast), fired(fast), fired(slow)}));

    // After a second both timers are due in the same pass. The newer one runs first and clears the
    // other, which must then not fire. The long delay is not made up for: the fast timer fires
    // once.
    root.react = [&](auto&) { root.process(ClearTimer(slow)); };
    test::advance_clock(1);
    window->run_for(0.01);
    EXPECT_EQ(root.take(), Lines{fired(fast)});
    EXPECT_EQ(root.process(ClearTimer(slow)), request_refused);

    // The request names the other node as the receiver although the root passes it on. The same
    // timer cannot be set twice.
    const SetTimer request(other, 0);
    EXPECT_EQ(root.process(request), request_done);
    EXPECT_EQ(root.process(request), request_refused);
    window->run_for(0.001);
    EXPECT_EQ(other.take(), Lines{}) << "a pass 1 ms after the last";
    window->close();
    // Closing has dropped the timers, so opening again does not bring them back.
    window->open(nullptr);
    window->run_for(0.1);
    EXPECT_EQ(other.take(), Lines{});
}

TEST_F(OpenWindow, TimerHandlerMayRunAMessageLoopInWhichAnythingHappens) {
    // Gives the node a way to the window for its requests without making it the root of a tree.
    other.set_parent(window.get());
    const int older = other.set_timer(1);
    const int modal = root.set_timer(0.01F);
    root.react = [&](auto&) {
        // The inner loop fires the older timer but not the one whose handler is still running.
        // Both are then cleared, so the pass that continues after the handler must not touch them.
        window->run_for(0.05);
        root.process(ClearTimer(modal));
        root.process(ClearTimer(older));
        window->run_for(0.05);
    };
    window->run_for(0.01);
    EXPECT_EQ(root.take(), Lines{fired(modal)});
    EXPECT_EQ(other.take(), Lines{fired(older)});

    other.set_timer(1);
    other.set_timer(1);
    // The first of the two timers destroys the window in the middle of the pass, so the second
    // must not fire.
    other.react = [&](auto&) { window.reset(); };
    test::advance_clock(0.01);
    // The timers also get their pass from a mouse move. The window is gone by the end of it, and
    // the move never reaches the root.
    window->move_to({1, 1});
    EXPECT_EQ(other.take().size(), 1U);
    EXPECT_EQ(root.take(), Lines{});
}

TEST_F(OpenWindow, PollRunsWhileOpenAndRepaintsNothing) {
    int polls = 0;
    window->set_poll([&] { ++polls; });
    window->run_for(0.3);
    // Ten polls in 0.3 s make one every 30 ms, though no timer is set.
    EXPECT_EQ(polls, 10);
    EXPECT_TRUE(window->take_invalidations().empty());
    window->close();
    window->run_for(0.3);
    EXPECT_EQ(polls, 10);
}

TEST_F(OpenWindow, WakesOftenOnlyWhileATimerIsSet) {
    EXPECT_EQ(window->tick_ms, WindowMixin::idle_tick_ms);
    const int id = root.set_timer(1);
    EXPECT_EQ(window->tick_ms, WindowMixin::busy_tick_ms);
    root.process(ClearTimer(id));
    // The slower rate is checked after another pass, not straight after the timer is cleared.
    window->run_for(0.01);
    EXPECT_EQ(window->tick_ms, WindowMixin::idle_tick_ms);

    window->close();
    // Wiped, so that the check below proves that opening sets the rate anew.
    window->tick_ms = 0;
    window->open(nullptr);
    EXPECT_EQ(window->tick_ms, WindowMixin::idle_tick_ms);
}

TEST_F(OpenWindow, EachEditEndsExactlyOnce) {
    // A click elsewhere accepts the text, while a stop, a new edit and closing reject it. Closing
    // comes last because the window stays closed after it.
    const std::pair<std::function<void()>, Lines> cases[] = {
        {[&] {
             window->click({1, 1});
         },
         {"accepted new"}},
        {[&] { EXPECT_EQ(window->process(TextInputStop()), request_done); }, {"rejected new"}},
        {[&] { window->process(TextInputRequest(root, "", {})); }, {"rejected new"}},
        {[&] { window->close(); }, {"rejected new"}},
    };
    EXPECT_EQ(window->process(TextInputStop()), request_refused);
    for (const auto& [end_edit, expected] : cases) {
        window->process(TextInputRequest(other, "old", {}));
        window->line_editor.type("new");
        end_edit();
        // Ends the root's edit that the third case leaves open. In the other cases it finds
        // nothing to end and must not add a second line.
        window->process(TextInputStop());
        EXPECT_EQ(other.take(), expected);
    }
}

TEST_F(OpenWindow, ExceptionGivesTheUserTheMouseBackAndSparesTheTimers) {
    root.process(MouseCapture(root, CaptureMode::relative));
    root.set_timer(0.015F);
    root.react = [](auto&) { throw std::runtime_error("listener"); };
    window->run_for(0.03);
    EXPECT_TRUE(window->is_cursor_shown());
    EXPECT_FALSE(window->has_native_capture());
    EXPECT_EQ(root.take().size(), 3U) << "the timer, the lost capture, the timer again";

    // The listener still throws at the messages of closing, yet closing succeeds.
    EXPECT_EQ(window->close(), 0);
    EXPECT_FALSE(window->is_open());
}

TEST_F(OpenWindow, DestructionIsSilentWhicheverOfWindowAndTreeGoesFirst) {
    auto background = std::make_unique<ProbeNode>();
    window->set_background_root(background.get());
    background->set_timer(0);
    background->process(MouseCapture(*background, CaptureMode::plain));
    // The node goes while it holds a timer and the capture. The window has to forget it, or the
    // pass and the painting that follow would reach a destroyed object.
    background.reset();
    window->run_for(0.01);
    window->paint();

    root.process(MouseCapture(root, CaptureMode::relative));
    root.process(TextInputRequest(root, "", {}));
    window.reset();
    EXPECT_EQ(root.take(), Lines{});
    // The root outlives the window and must no longer point to it, so its request is refused.
    EXPECT_EQ(root.process(Invalidate()), request_refused);
}

} // namespace
} // namespace pengui
