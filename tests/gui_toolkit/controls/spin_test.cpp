/*
 * Presses, holds and drags a spin control in a fake window, and follows its value, its pictures
 * and its repeat timer. A press picks one of three overlapping zones; a button steps at once and
 * then repeats on the window's timer, while the drag zone follows the mouse. A release, a lost
 * capture or a veto must end the gesture and stop the timer.
 */
#include "gui_toolkit/controls/spin.h"

#include "gui_toolkit/mouse_compat_mgr.h"
#include "tests/gui_toolkit/controls/panel.h"

namespace pengui {
namespace {

struct SpinTest : test::Panel {
    /// The buttons overlap each other, and the drag zone overlaps the lower one.
    SpinTest() {
        // Each picture has a blue level of its own, tens for the zone and ones for pressed, so one
        // pixel tells which picture lies on top and in what state.
        spin.set_up_picture(pictures.solid({0, 0, 10, 12}, 10));
        spin.set_up_pressed_picture(pictures.solid({0, 0, 10, 12}, 11));
        spin.set_down_picture(pictures.solid({0, 10, 10, 22}, 20));
        spin.set_down_pressed_picture(pictures.solid({0, 10, 10, 22}, 21));
        spin.set_drag_picture(pictures.solid({0, 20, 10, 30}, 30));
        spin.set_drag_pressed_picture(pictures.solid({0, 20, 10, 30}, 31));
        spin.force_value_from_outside(0.3, 1);
        // The box reaches to y = 40 but the pictures end at 30, which leaves a strip that belongs
        // to no zone.
        place(spin, {0, 0, 10, 40});
    }

    // Lets the window's time run and returns how far the value moved, not where it ended.
    double change_in(double seconds) {
        const double before = spin.get_value();
        window.run_for(seconds);
        return spin.get_value() - before;
    }

    static constexpr Point up{5, 5};
    static constexpr Point down{5, 15};
    static constexpr Point drag{5, 25};
    Spin spin;
};

TEST_F(SpinTest, HeldButtonStepsOnceThenRepeatsSlowlyThenFast) {
    window.press(origin + up);
    EXPECT_DOUBLE_EQ(spin.get_value(), 0.301);
    EXPECT_EQ(blue_at(up), 11);

    // The window's timer passes are 10 ms apart, and a tick may come one pass late.
    EXPECT_EQ(change_in(0.6), 0);
    // The slow repeat makes about ten small steps in a second, and one more or less is allowed for
    // where the second begins.
    EXPECT_NEAR(change_in(1), 10 * 0.001, 0.0011);
    window.run_for(0.6);
    const double fast = change_in(1.2);
    // Steps are now 0.005 and come 30 to 40 ms apart: 1.2 / 0.04 is 30 steps and 1.2 / 0.03 is 40.
    EXPECT_GE(fast, 30 * 0.005 - 1e-9);
    EXPECT_LE(fast, 40 * 0.005 + 1e-9);
    window.run_for(10);
    EXPECT_EQ(spin.get_value(), 1);

    window.release();
    EXPECT_EQ(blue_at(up), 10);
    EXPECT_FALSE(timer_runs());

    window.press(origin + down);
    EXPECT_EQ(change_in(0.6), 0) << "every press waits again";
    EXPECT_LT(change_in(0.5), 0);
}

TEST_F(SpinTest, PressStepsFromTheModelsValue) {
    // The model has moved away from the control's own 0.3. The press must start from 0.5, or the
    // step would undo that change.
    listener.model = 0.5;
    window.click(origin + up);
    EXPECT_DOUBLE_EQ(spin.get_value(), 0.501);
    listener.model = 0.2;
    window.click(origin + down);
    EXPECT_DOUBLE_EQ(spin.get_value(), 0.199);
}

TEST_F(SpinTest, OverlappingZonesHaveAnOrder) {
    // At y = 11 the upper button takes the press although the lower one's unpressed picture covers
    // it. At y = 21 drag_first settles both who gets the press and whose picture is on top.
    const struct {
        bool drag_first;
        int y;
        double change;
        int blue;
    } cases[] = {
        {true, 11, 0.001, 20}, {true, 21, 0, 31}, {false, 21, -0.001, 21},
        {false, 25, 0, 31},    {true, 35, 0, 0},
    };
    for (const auto& c : cases) {
        spin.set_drag_first(c.drag_first);
        spin.set_value(0.3, 1);
        window.press(origin + Point{5, c.y});
        EXPECT_DOUBLE_EQ(spin.get_value(), 0.3 + c.change) << c.y;
        EXPECT_EQ(blue_at({5, c.y}), c.blue) << c.y;
        window.release();
    }
}

TEST_F(SpinTest, DragIsTheSameInBothMouseModes) {
    for (const MouseCompat mode : {MouseCompat::enhanced, MouseCompat::compatible}) {
        MouseCompatMgr::get_instance().set_mouse_compat(mode);
        spin.set_value(0.3, 1);
        window.press(origin + drag);
        EXPECT_EQ(window.is_cursor_shown(), mode == MouseCompat::compatible);
        // The moves add up to 90 pixels upwards and 28 sideways, and must raise the value by 0.5
        // whether the cursor is hidden or shown.
        for (const int dy : {0, -60, -40, 10}) {
            window.move_by({7, dy});
        }
        window.release();
        window.move_to(origin + drag);
        EXPECT_DOUBLE_EQ(spin.get_value(), 0.8);
    }
}

TEST_F(SpinTest, StepsThroughAValueList) {
    const double values[] = {0, 0.25, 0.5, 1};
    spin.set_value_list(values);
    spin.set_small_step(0.2);
    // From 1, a press up stays at the end, and presses down give 0.5 and 0.25. A press moves by
    // one entry of the list; the small step of 0.2 would have led to 0.8.
    for (const auto& [press, value] : {std::pair{up, 1.0}, {up, 1.0}, {down, 0.5}, {down, 0.25}}) {
        window.click(origin + press);
        EXPECT_EQ(spin.get_value(), value);
    }
}

TEST_F(SpinTest, VetoAndALostCaptureEndTheRepeat) {
    window.press(origin + up);
    window.steal_capture();
    EXPECT_FALSE(timer_runs());
    EXPECT_EQ(blue_at(up), 10);

    window.press(origin + up);
    // The veto comes while the button is already held, so it is a repeated step that meets it and
    // must give up both the timer and the capture.
    listener.vetoes = true;
    window.run_for(1);
    EXPECT_FALSE(timer_runs());
    EXPECT_FALSE(window.has_native_capture());
}

} // namespace
} // namespace pengui
