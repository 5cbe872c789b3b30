/*
 * Turns a knob by dragging, by spinning from its lower corners and by double clicks, and checks
 * what it paints. A drag sets a target that the value glides to on timer ticks, and the glide may
 * outlast the release; changes carry tag 200 while the mouse is held and 50 afterwards. Each way
 * to end a gesture has to give back the capture, the cursor and the timer, which expect_at_rest()
 * checks. The tests run the window's clock to let a glide or spin get on.
 */
#include "gui_toolkit/controls/knob.h"

#include "foundation/system.h"
#include "gui_toolkit/mouse_compat_mgr.h"
#include "tests/gui_toolkit/controls/panel.h"

namespace pengui {
namespace {

using test::Events;

struct KnobTest : test::Panel {
    KnobTest() {
        knob.force_value_from_outside(0.5, 1);
        place(knob, {-20, -20, 20, 20});
    }

    // Looking for the timer takes 0.2 seconds of window time, in which a glide still under way
    // would move on.
    void expect_at_rest() {
        EXPECT_FALSE(window.has_native_capture());
        EXPECT_TRUE(window.is_cursor_shown());
        EXPECT_FALSE(timer_runs());
    }

    /// Holds the button for a while, and tells which way that took the value.
    int spin_direction(Point press) {
        // The middle leaves room for the value to go either way. The 3 seconds after the release
        // let the spin run out, so that the next call starts from rest.
        knob.force_value_from_outside(0.5, 1);
        window.press(origin + press);
        window.run_for(0.2);
        window.release();
        window.run_for(3);
        return (knob.get_value() > 0.5 ? 1 : 0) - (knob.get_value() < 0.5 ? 1 : 0);
    }

    static constexpr Point lower_left{-18, 18};
    static constexpr Point lower_right{18, 18};
    Knob knob;
};

TEST_F(KnobTest, WholeDragInBothMouseModes) {
    // The mode is set on a shared instance and outlives this test; the fixture's constructor puts
    // it back to enhanced for the next one.
    for (const MouseCompat mode : {MouseCompat::enhanced, MouseCompat::compatible}) {
        SCOPED_TRACE(static_cast<int>(mode));
        MouseCompatMgr::get_instance().set_mouse_compat(mode);
        knob.set_value(0.5, 1);
        listener.take_events();

        window.press(origin);
        window.move_by({0, 0});
        window.run_for(0.3);
        EXPECT_EQ(window.is_cursor_shown(), mode == MouseCompat::compatible);
        EXPECT_EQ(listener.take_events(), (Events{"press 200", "begin 200"}))
            << "a still mouse changes nothing";

        // The two moves make 50 pixels upward, and 200 pixels are the full range, so the target is
        // 0.5 + 0.25 = 0.75. The right button in between must not disturb the drag.
        window.move_by({0, -30});
        window.press(window.cursor, button::right);
        window.release(button::right);
        window.move_by({0, -20});
        // This is too short for the glide to arrive, so the value must lie between start and
        // target.
        window.run_for(0.03);
        EXPECT_GT(knob.get_value(), 0.5);
        EXPECT_LT(knob.get_value(), 0.75);
        EXPECT_EQ(listener.take_events().back(), "value 200");

        window.release();
        // The enhanced mode hides the cursor and brings it back to where the press was; the
        // compatible mode leaves it where the mouse took it.
        EXPECT_EQ(window.cursor, (mode == MouseCompat::enhanced ? origin : origin - Point{0, 50}));
        // The button is up, so this move must not count. The glide ends at its target all the
        // same, and its many steps are recorded as one event.
        window.move_to(origin + Point{0, 5});
        window.run_for(1);
        EXPECT_DOUBLE_EQ(knob.get_value(), 0.75);
        EXPECT_EQ(listener.take_events(), (Events{"end 200", "value 50"}));
        expect_at_rest();
    }
}

TEST_F(KnobTest, TickInTheMillisecondOfTheLastMoveDoesNotEndTheGlide) {
    window.press(origin);
    window.move_by({0, -50});
    window.release();
    // No time has passed since the move, so this tick makes no progress. That must not be taken
    // for having arrived.
    knob.process(Notify(0, sys::get_time_s()));
    window.run_for(1);
    EXPECT_DOUBLE_EQ(knob.get_value(), 0.75);
}

TEST_F(KnobTest, PressGoesOnFromTheModelsValue) {
    listener.model = 0.2;
    // The listener forces 0.2 into the knob during the press, and a click without movement must
    // not lead back to 0.5.
    window.press(origin);
    window.run_for(0.1);
    window.release();
    window.run_for(1);
    EXPECT_DOUBLE_EQ(knob.get_value(), 0.2) << "a click";

    listener.model = 0.4;
    window.press(origin);
    // The drag adds 50 / 200 to the model's 0.4, not to the 0.2 that the knob showed before.
    window.move_by({0, -50});
    window.release();
    window.run_for(1);
    EXPECT_DOUBLE_EQ(knob.get_value(), 0.65) << "a drag";
}

TEST_F(KnobTest, ValueFromTheModelEndsTheGlide) {
    window.press(origin);
    window.move_by({0, -50});
    window.release();
    window.run_for(0.05);
    knob.force_value_from_outside(0.1, 100);
    // Drops the event of the forced value itself, so that anything recorded later would come from
    // a glide that lived on.
    listener.take_events();
    window.run_for(1);
    EXPECT_EQ(knob.get_value(), 0.1);
    EXPECT_EQ(listener.take_events(), Events{});
    expect_at_rest();
}

TEST_F(KnobTest, LowerCornersSpinWhereverTheBoxLies) {
    // At the left edge y = 5 does nothing and y = 9 spins. The upper corners and the middle of the
    // lower edge do nothing either.
    const std::pair<Point, int> cases[] = {
        {{0, -10}, 0},    {{0, 19}, 0}, {{-19, 5}, 0},    {{-19, -19}, 0}, {{-19, 9}, -1},
        {lower_left, -1}, {{19, 9}, 1}, {lower_right, 1}, {{19, -19}, 0},
    };
    for (const auto& [press, direction] : cases) {
        EXPECT_EQ(spin_direction(press), direction) << press.x << ", " << press.y;
    }
    expect_at_rest();

    knob.set_frame_picture(0, pictures.solid({-9, -9, 9, 9}));
    EXPECT_EQ(spin_direction({-8, 8}), -1) << "the first frame stands in for the box";
    // The sign of the range gives the direction of turning. With this one the lower left corner
    // raises the value, and with no range at all there is nothing to spin.
    knob.set_angle_range(0, 0.5F);
    EXPECT_EQ(spin_direction(lower_left), 1);
    knob.set_angle_range(0, 0);
    EXPECT_EQ(spin_direction(lower_left), 0);
}

TEST_F(KnobTest, SteeredSpinKeepsItsSpeedWhileHeldAndComesToRestAfterTheRelease) {
    window.press(origin + lower_left);
    // The corner alone would take the value down, but 64 pixels to the right steer it up at a
    // sixteenth a second. Equal gains in both seconds show that the speed holds.
    window.move_by({64, 0});
    window.run_for(1);
    EXPECT_NEAR(knob.get_value(), 0.5 + 1.0 / 16, 0.003);
    window.run_for(1);
    EXPECT_NEAR(knob.get_value(), 0.5 + 2.0 / 16, 0.003);

    window.release();
    const double let_go_at = knob.get_value();
    window.run_for(2);
    EXPECT_GT(knob.get_value(), let_go_at);
    // The spin runs out gently instead of stopping dead, but covers less than a third of what a
    // second at full speed would.
    EXPECT_LT(knob.get_value(), let_go_at + 0.02);
    EXPECT_EQ(listener.take_events().back(), "value 50");
    expect_at_rest();
}

TEST_F(KnobTest, DoubleClickResetsForGood) {
    knob.set_default_value(0.25);
    window.double_click(origin);
    window.run_for(1);
    EXPECT_EQ(knob.get_value(), 0.25);

    knob.set_default_value(0.125);
    knob.disable();
    listener.take_events();
    window.double_click(origin);
    EXPECT_EQ(knob.get_value(), 0.125);
    // A disabled knob reports no press and no beginning, yet the double click still resets it,
    // with tag 1.
    EXPECT_EQ(listener.take_events(), (Events{"end 200", "value 1", "end 200"}));
}

TEST_F(KnobTest, InterruptedDragGivesEverythingBack) {
    knob.set_drag_picture(pictures.layer(1));
    // The button stays down through each interruption, so the later move would change the value if
    // the drag were still alive. The removal comes last because nothing puts the knob back into
    // the group.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"veto", [&] { listener.vetoes = true; }},
        {"disabled", [&] { knob.disable(); }},
        {"capture stolen", [&] { window.steal_capture(); }},
        {"removed", [&] { group.remove(knob); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        window.press(origin);
        EXPECT_EQ(layers(), std::vector{1});
        window.move_by({0, -10});
        interrupt();
        window.run_for(1);
        expect_at_rest();
        // A visible knob has repainted itself without the drag picture. After the removal nothing
        // has painted over the old pixels, so bar 1 can still be read.
        EXPECT_EQ(layers().empty(), knob.is_visible()) << "repainting after a removal is up to the remover";

        listener.vetoes = false;
        knob.enable();
        const double value = knob.get_value();
        window.move_to(origin + Point{0, 10});
        window.run_for(0.1);
        EXPECT_EQ(knob.get_value(), value);
        window.release();
    }
}

TEST_F(KnobTest, RefusedCaptureStartsNothing) {
    // Without the capture no drag may begin, although the listener has heard of the press by then.
    window.refuse_capture = true;
    window.press(origin);
    window.move_by({0, -10});
    expect_at_rest();
    EXPECT_EQ(listener.take_events(), Events{"press 200"}) << "and then nothing";
}

TEST_F(KnobTest, LayersLieInOrderAndShareTheOpacity) {
    knob.set_background_picture(pictures.layer(1));
    knob.set_frame_picture(0, pictures.layer(2));
    knob.set_pointer_shadow_picture(pictures.layer(3));
    knob.set_pointer_picture(pictures.layer(4));
    knob.set_foreground_picture(pictures.layer(5));
    // Highlight 0 has a picture but is not switched on, so layer 6 must stay out of each reading.
    knob.set_picture(0, pictures.layer(6));
    knob.set_picture(3, pictures.layer(7));
    knob.set_active_picture(pictures.layer(8));
    knob.set_drag_picture(pictures.layer(9));
    knob.resize_picture_list(2);
    knob.set_picture_list_entry(1, pictures.layer(10));
    knob.set_picture_list_visible(true);
    EXPECT_EQ(layers(), (std::vector{1, 2, 3, 4, 5}));

    knob.set_highlighted(3, true);
    knob.select_picture(1);
    window.press(origin);
    EXPECT_EQ(layers(), (std::vector{1, 2, 3, 4, 5, 7, 8, 9, 10}));
    window.release();
    EXPECT_EQ(layers(), (std::vector{1, 2, 3, 4, 5, 7, 8, 10}));

    // This is too faint for the small blues of layers 1 to 8 to be read, while the entry from the
    // picture list keeps its full 10: the opacity does not apply to it. The next check halves 200
    // to 100.
    knob.set_opacity(0.003F);
    EXPECT_EQ(layers(), std::vector{10});
    knob.set_background_picture(pictures.solid({-5, -5, 0, 0}, 200));
    knob.set_opacity(0.5F);
    EXPECT_NEAR(blue_at({-3, -3}), 100, 1);
}

TEST_F(KnobTest, PointerTravelsClockwiseAndTurnsWithTheValue) {
    knob.set_radius(8);
    knob.set_rotate_pointer(true);
    knob.set_pointer_picture(pictures.solid({0, -2, 10, 3}));
    // The picture points right and starts at the radius, so it covers 8 to 18 pixels from the
    // centre. At 0.5 it points straight up and lights 0, -15; the ends of the range lie at the
    // lower left and the lower right.
    const std::pair<double, Point> tips[] = {{0, {-10, 10}}, {0.5, {0, -15}}, {1, {10, 10}}};
    for (const auto& [value, tip] : tips) {
        knob.set_value(value, 1);
        for (const auto& other : tips) {
            EXPECT_EQ(blue_at(other.second) > 200, other.second == tip) << value;
        }
    }
}

TEST_F(KnobTest, NearestFrameIsShownAndTurnedTheRestOfTheWay) {
    knob.set_angle_range(0, -1);
    knob.set_nbr_frames(4);
    for (int i = 0; i < 4; ++i) {
        knob.set_frame_picture(i, pictures.solid({-2, -2, 18, 3}, 50 * (i + 1)));
    }
    // Four frames share a full turn, and the negative range counts them backwards: 0.13 * 4 = 0.52
    // is nearest to one step back from frame 0, which is frame 3, while 0.12 * 4 = 0.48 stays at
    // 0.
    for (const auto& [value, frame] :
         {std::pair{0.0, 0}, {0.12, 0}, {0.13, 3}, {0.5, 2}, {0.87, 1}, {1.0, 0}}) {
        knob.set_value(value, 1);
        EXPECT_EQ(blue_at({15, 0}), 50 * (frame + 1)) << value;
    }

    knob.set_rotate_frames(true);
    // The nearest frame is 3, at 0.25, with a blue of 200. The twelfth of a turn left over is made
    // by rotating it, which takes the bar from 15, 0 down to 12, 7.
    knob.set_value(0.25 + 1.0 / 12, 1);
    EXPECT_NEAR(blue_at({12, 7}), 200, 2) << "30 degrees further clockwise";
    EXPECT_EQ(blue_at({15, 0}), 0);
}

} // namespace
} // namespace pengui
