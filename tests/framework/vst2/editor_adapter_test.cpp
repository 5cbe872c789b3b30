/*
 * Drives the plug-in's editor through host opcodes and checks its answers about rectangle,
 * opening, resizing and closing. The fixture is itself the test plug-in, loaded before each test,
 * and a hook called on entry to the editor's steps lets a test throw there. No such exception may
 * reach the host.
 */
#include "tests/support/test_plugin.h"

#include <gtest/gtest.h>

namespace {

using vst2::Opcode;

class EditorAdapter : public testing::Test, public test::TestPlugin {
protected:
    void SetUp() override { load(); }

    // The host passes a parent window; here any non-null address will do.
    std::intptr_t open() { return host.dispatch(Opcode::editor_open, 0, 0, this); }

    std::vector<int> get_rect() {
        // Starts out non-null, so a failing call has to clear the pointer itself for the check
        // below to hold.
        vst2::ERect stale{};
        vst2::ERect* rect = &stale;
        const bool answered = host.dispatch(Opcode::editor_get_rect, 0, 0, &rect) != 0;
        EXPECT_EQ(answered, rect != nullptr);
        return rect != nullptr ? std::vector<int>{rect->top, rect->left, rect->bottom, rect->right}
                               : std::vector<int>{};
    }
};

TEST_F(EditorAdapter, RectangleIsKnownBeforeOpeningAndDependsOnWhetherTheHostResizes) {
    EXPECT_EQ(get_rect(), (std::vector{0, 0, 200, 320}));
    host.can_size_window = true;
    EXPECT_EQ(get_rect(), (std::vector{0, 0, 480, 640}));
}

TEST_F(EditorAdapter, FailureIsAnsweredAsFailure) {
    EXPECT_EQ(host.dispatch(Opcode::editor_open), 0) << "the window does not open";
    gui.on_enter = test::throw_in("open");
    EXPECT_EQ(open(), 0);
    gui.on_enter = test::throw_in("get_size");
    EXPECT_TRUE(get_rect().empty());
    // The hook now throws only in get_size, so opening works again.
    EXPECT_EQ(open(), 1);
}

TEST_F(EditorAdapter, WindowKeepsItsSizeOnlyWhenTheHostRefuses) {
    host.accepts_size = false;
    // The size becomes 30 by 40 without a request to the host. The refused 50 by 60 must then
    // leave that size in place.
    EXPECT_EQ(gui_host().resize_window(30, 40), 0) << "a host that cannot resize is not asked";
    host.can_size_window = true;
    EXPECT_EQ(gui_host().resize_window(50, 60), -1);
    EXPECT_EQ(gui.get_window()->get_size(), (pengui::Point{30, 40}));

    const auto requests = host.take_calls(vst2::HostOpcode::size_window);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].index, 50);
    EXPECT_EQ(requests[0].value, 60);
}

TEST_F(EditorAdapter, ClosingThePluginClosesTheEditorFirstAndOutlastsItsExceptions) {
    open();
    test::Lines steps;
    gui.on_enter = [&](std::string_view step) {
        steps.emplace_back(step);
        if (step == "close") {
            // An edit made while the editor closes must still reach the host with its begin and
            // end.
            gui_host().set_and_automate_param(0, 1, mppi::Priority::gesture);
        }
        // Throws a string_view, which a handler for std::exception would not catch. Closing must
        // still go on to deinit.
        throw step;
    };
    EXPECT_EQ(host.close(), 1);
    EXPECT_EQ(steps, (test::Lines{"close", "deinit"}));
    EXPECT_EQ(host.take_edits(), (test::Lines{"begin 0", "0 = 1", "end 0"}));
}

} // namespace
