/*
 * Clicks a switch, a flip-flop and a push button in a fake window, and checks the control's value,
 * the events that the listener wrote down, and the pixels. The frames of an animated button differ
 * in their blue, so a played transition can be read back as a list of frame numbers. The tests
 * move the time themselves by running the window, in steps short enough to catch each frame.
 */
#include "gui_toolkit/controls/flip_flop.h"
#include "gui_toolkit/controls/push_button.h"
#include "gui_toolkit/controls/switch.h"
#include "gui_toolkit/core/sp_tree_split.h"
#include "tests/gui_toolkit/controls/panel.h"

namespace pengui {
namespace {

using test::Events;

struct Buttons : test::Panel {
    template <class Control>
    void place_with_five_frames(Control& control) {
        control.set_nbr_frames(5);
        for (int i = 0; i < 5; ++i) {
            control.set_frame_picture(i, pictures.solid(box, 100 + i));
        }
        place(control, box);
    }

    // Undoes the blue from place_with_five_frames(): a pixel of 103 means frame 3.
    int frame() { return blue_at({}) - 100; }

    /// The frames that are shown in that time.
    std::vector<int> play(double seconds) {
        // The frame on show before any time passes comes first, so two calls in a row share a
        // number: 0, 1, 2 and then 2, 3, 4.
        std::vector<int> frames{frame()};
        for (int step = 0; step < seconds * 100; ++step) {
            window.run_for(0.01);
            if (frame() != frames.back()) {
                frames.push_back(frame());
            }
        }
        return frames;
    }

    static constexpr Rect box{0, 0, 40, 10};
};

TEST_F(Buttons, SwitchChoosesThePressedPositionAndShowsTheNearest) {
    Switch selector;
    selector.set_nbr_positions(3);
    // The pictures cover x from 0 to 30 and leave the last 10 pixels of the box bare, so the press
    // at 35 hits no position and leaves no event.
    for (int i = 0; i < 3; ++i) {
        selector.set_position_picture(i, pictures.solid(Rect::at({10 * i, 0}, {10, 10})));
    }
    place(selector, box);

    window.press(origin + Point{35, 5});
    EXPECT_FALSE(window.has_native_capture());
    window.release();
    EXPECT_EQ(listener.take_events(), Events{});

    window.press(origin + Point{25, 5});
    window.press(origin + Point{5, 5}, button::right);
    EXPECT_EQ(selector.get_value(), 1) << "a second button does not choose again";
    window.release(button::right);
    window.release();
    EXPECT_FALSE(window.has_native_capture());

    window.press(origin + Point{5, 5});
    // A stolen capture has to end the press, or the next one would be ignored like that of a
    // second button.
    window.steal_capture();
    window.press(origin + Point{15, 5});
    EXPECT_EQ(selector.get_value(), 0.5);
    EXPECT_EQ(listener.take_events(),
              (Events{"press 200", "value 200", "press 200", "value 200", "press 200", "value 200"}));

    // Three positions stand for 0, 0.5 and 1. 0.74 * 2 = 1.48 goes to position 1 and 0.75 * 2 =
    // 1.5 to position 2, while values out of range show the nearest end.
    for (const auto& [value, shown] : {std::pair{0.74, 1}, {0.75, 2}, {-3.0, 0}, {3.0, 2}}) {
        selector.set_value(value, 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(blue_at({10 * i, 0}), i == shown ? 255 : 0) << value;
        }
    }
}

TEST_F(Buttons, FlipFlopTogglesFromTheNearestStateAndKeepsThePress) {
    ControlInterface beneath;
    place(beneath, box);
    FlipFlop toggle;
    place_with_five_frames(toggle);
    // 0.3 is nearer to 0 and toggles to 1; 0.5 counts as 1 already and toggles to 0. The last of
    // the five frames, number 4, stands for 1.
    for (const auto& [before, after] : {std::pair{0.3, 1}, {0.5, 0}}) {
        toggle.set_value(before, 1);
        window.click(origin);
        EXPECT_EQ(toggle.get_value(), after);
        EXPECT_EQ(frame(), 4 * after);
    }
    EXPECT_FALSE(beneath.is_active());

    // The model's state counts, not the one shown.
    listener.model = 1;
    // The toggle holds 0 until the listener forces the model's 1 into it during the press.
    // Toggling that gives 0, where the old value would have given 1.
    window.click(origin);
    EXPECT_EQ(toggle.get_value(), 0);

    toggle.disable();
    window.click(origin);
    EXPECT_EQ(toggle.get_value(), 0);
}

TEST_F(Buttons, FlipFlopPlaysItsTransition) {
    FlipFlop toggle;
    toggle.set_transition_time(0.4);
    place_with_five_frames(toggle);

    window.click(origin);
    EXPECT_EQ(toggle.get_value(), 1);
    EXPECT_EQ(play(0.2), (std::vector{0, 1, 2}));
    EXPECT_EQ(play(0.3), (std::vector{2, 3, 4}));
    EXPECT_FALSE(timer_runs());

    // A change from outside jumps straight to its end frame, unless animate_outside_changes is
    // set.
    toggle.set_value_from_outside(0, 1);
    EXPECT_EQ(play(0.5), std::vector{0});
    toggle.set_animate_outside_changes(true);
    toggle.set_value_from_outside(1, 1);
    EXPECT_EQ(play(0.5), (std::vector{0, 1, 2, 3, 4}));
    window.click(origin);
    EXPECT_EQ(play(0.5), (std::vector{4, 3, 2, 1, 0}));
}

TEST_F(Buttons, FlipFlopLayersLieInOrder) {
    FlipFlop toggle;
    toggle.set_background_picture(pictures.layer(1));
    toggle.set_frame_picture(0, pictures.layer(2));
    toggle.set_overlay_picture(pictures.layer(3));
    toggle.set_picture(1, pictures.layer(4));
    toggle.set_foreground_picture(pictures.layer(5));
    place(toggle, box);
    EXPECT_EQ(layers(), (std::vector{1, 2, 5}));

    // The overlay and the highlight have had their pictures since the start, but need an opacity
    // and a flag of their own to show.
    toggle.set_overlay_opacity(1);
    toggle.set_highlighted(1, true);
    EXPECT_EQ(layers(), (std::vector{1, 2, 3, 4, 5}));
    toggle.set_opacity(0);
    EXPECT_EQ(layers(), std::vector<int>{});
}

TEST_F(Buttons, PushButtonNotifiesOnThePressAndPlaysForthAndBack) {
    PushButton push;
    push.set_animation_time(0.8);
    place_with_five_frames(push);

    window.press(origin);
    EXPECT_EQ(listener.take_events(), Events{"notify 0"});
    window.release();
    // This step brings up frame 1, so that the list from play() starts there and not with the
    // frame at rest.
    window.run_for(0.01);
    EXPECT_EQ(play(0.9), (std::vector{1, 2, 3, 4, 3, 2, 1, 0}));
    EXPECT_FALSE(timer_runs());

    push.set_pressed_picture(pictures.layer(9));
    push.set_pressed(true);
    EXPECT_EQ(blue_at({}), 9);
    push.disable();
    push.set_pressed(false);
    window.click(origin);
    EXPECT_EQ(listener.take_events(), Events{});
    // Frame 0 has a blue of 100, of which a disabled button shows about 70 percent over the black
    // background.
    EXPECT_NEAR(blue_at({}), 70, 1);
}

TEST_F(Buttons, PushButtonIsAtRestAfterTheWindowClosedInMidPlay) {
    PushButton push;
    place_with_five_frames(push);
    window.click(origin);
    window.run_for(0.05);
    ASSERT_NE(frame(), 0);

    // The play is at a later frame here, and reopening must neither resume it nor keep that frame.
    window.close();
    window.open(this);
    EXPECT_EQ(frame(), 0);
}

TEST_F(Buttons, WholeScreenMayBeDestroyedWhileAListenerShowsADialog) {
    // Owns the button together with the groups above it, so that one reset() destroys the whole
    // tree.
    struct Screen {
        PushButton push;
        DefaultEventListener second_listener;
        CtrlGroupItem cell;
        CtrlGroupSplit root;
    };
    auto screen = std::make_unique<Screen>();
    screen->push.set_box(box);
    screen->push.push_back_listener(listener);
    // This listener is still waiting for its turn when the first one destroys the screen, so the
    // button must not go on through its list after that call.
    screen->push.push_back_listener(screen->second_listener);
    screen->cell.add(screen->push);
    screen->root.push_back(screen->cell, 100);
    screen->root.set_position(origin);
    window.close();
    window.set_control_root(&screen->root);
    window.open(this);

    listener.on_notify = [&] { screen.reset(); };
    window.click(origin);
    EXPECT_EQ(screen, nullptr);
    EXPECT_FALSE(timer_runs());
}

} // namespace
} // namespace pengui
