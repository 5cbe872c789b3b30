/*
 * Draws a whole screen of controls into a fake window and compares the pixels. The fixture puts
 * the controls into two cells of a row over a background, and the tests hand both roots to a
 * window, which paints them through a buffer of a chosen size. The picture must not depend on that
 * size, and a repeated drawing must not allocate.
 */
#include "gui_toolkit/controls/fader.h"
#include "gui_toolkit/controls/flip_flop.h"
#include "gui_toolkit/controls/knob.h"
#include "gui_toolkit/controls/push_button.h"
#include "gui_toolkit/controls/spin.h"
#include "gui_toolkit/controls/switch.h"
#include "gui_toolkit/controls/text_box.h"
#include "gui_toolkit/core/sp_tree_split.h"
#include "tests/gui_toolkit/controls/panel.h"
#include "tests/support/allocation_counter.h"

namespace pengui {
namespace {

/// One of each control, every one of them lying across a seam of the 128-pixel tiles.
class Screen : public ::testing::Test {
protected:
    Screen() {
        const Rect body{-15, -15, 16, 16};
        knob.set_background_picture(pictures.noise(body));
        knob.set_frame_picture(0, pictures.noise(body));
        knob.set_frames_angle_span(1.0F / 7);
        knob.set_rotate_frames(true);
        knob.set_pointer_picture(pictures.noise({-3, -2, 4, 3}));
        knob.set_pointer_shadow_picture(pictures.noise({-3, -2, 4, 3}));
        knob.set_shadow_offset(1.3F, 2.6F);
        knob.set_radius(12);
        knob.set_rotate_pointer(true);

        fader.set_vertical(false);
        fader.set_travel(13);
        fader.set_handle_picture(pictures.noise({-9, -9, 9, 9}));
        fader.set_nbr_track_pictures(1);
        fader.set_track_picture(0, pictures.noise(body));
        fader.set_track_length(7);

        selector.set_background_picture(pictures.noise(body));
        toggle.set_frame_picture(1, pictures.noise(body));
        toggle.set_opacity(0.6F);
        push.set_frame_picture(0, pictures.noise(body));
        push.disable();
        spin.set_up_picture(pictures.noise(body));
        spin.set_up_pressed_picture(pictures.noise(body));
        text.set_font(&pictures.block_font());
        text.set_text("across a seam, and cut");
        text.set_text_area({50, 12});
        text.set_text_offset({25, 3});

        // Positions count from the control's cell, and the second cell starts at x = 200. The push
        // button at 50 thus lands at 250 and covers 220 to 280, across the seam at 256.
        const std::pair<ControlInterface*, Point> places[] = {
            {&knob, {128, 128}}, {&fader, {120, 40}}, {&selector, {40, 125}}, {&toggle, {130, 200}},
            {&push, {50, 40}},   {&spin, {60, 250}},  {&text, {56, 128}},
        };
        for (const auto& [control, position] : places) {
            control->set_box(-30, -30, 30, 30);
            control->set_position(position);
            // The first four controls go to the first cell, the other three to the second. The
            // count is read before the control is added.
            cells[cells[0].get_control_count() < 4 ? 0 : 1].add(*control);
            controls.push_back(control);
        }
        root.push_back(cells[0], 200);
        root.push_back(cells[1], 100);
        root.set_position({0, 0});
        background.set_picture(pictures.solid(whole, 90));
        background.set_position({0, 0});
    }

    // Both roots must be in place before the window opens, since the paint that follows draws
    // through them.
    void open(test::FakeWindow& window) {
        window.set_background_root(&background);
        window.set_control_root(&root);
        window.open(this);
        window.paint();
    }

    // Uses a new window for each call, so that no pixel of an earlier drawing can hide a piece
    // that was left out.
    std::vector<Pixel> draw_through(Point buffer_size) {
        test::FakeWindow window(whole.size(), buffer_size);
        open(window);
        return window.screen;
    }

    static constexpr Rect whole{0, 0, 300, 290};
    // Declared ahead of the controls, and these ahead of the cells and the root, so whatever is
    // pointed to is destroyed after its user.
    test::Pictures pictures;
    Knob knob;
    Fader fader;
    Switch selector;
    FlipFlop toggle;
    PushButton push;
    Spin spin;
    TextBox text;
    std::vector<ControlInterface*> controls;
    CtrlGroupItem cells[2];
    CtrlGroupSplit root{Orientation::row};
    BackgroundItem background;
};

TEST_F(Screen, TilesEqualOnePiece) {
    std::vector<Pixel> previous;
    for (int step = 0; step <= 24; ++step) {
        for (ControlInterface* control : controls) {
            control->set_value(step / 24.0, 1);
        }
        // The alternating opacity takes the knob through both its full and its partly transparent
        // drawing.
        knob.set_opacity(step % 2 == 0 ? 1 : 0.7F);
        const std::vector<Pixel> one_piece = draw_through(whole.size());
        // Guards against an empty success: if the values did not alter the picture, the
        // comparisons below would prove little. At step 0 the previous picture is an empty vector
        // and so differs anyway.
        EXPECT_TRUE(one_piece != previous) << step;
        EXPECT_TRUE(draw_through({128, 128}) == one_piece) << step;
        // A buffer of 11 by 7 puts cuts at places that have nothing to do with the 128-pixel
        // seams, and many through one control.
        EXPECT_TRUE(draw_through({11, 7}) == one_piece) << step;
        previous = one_piece;
    }
}

TEST_F(Screen, BackgroundInvalidatesWhereItsPictureIsDrawn) {
    test::FakeWindow window(whole.size());
    open(window);
    background.set_picture(pictures.solid({-2, -3, 4, 5}, 7));
    background.set_position({280, 20});
    background.invalidate_picture();
    // The picture's own rectangle is moved by the position: 280 - 2, 20 - 3, 280 + 4 and 20 + 5.
    EXPECT_EQ(window.take_invalidations(), (std::vector<Rect>{{278, 17, 284, 25}}));
    window.paint();
    EXPECT_EQ(window.pixel_at({278, 17}).b, 7);
}

TEST_F(Screen, DrawingAllocatesNothing) {
    for (ControlInterface* control : controls) {
        control->set_value(0.61, 1);
    }
    test::FakeWindow window(whole.size());
    open(window);

    // Starts counting after the window has opened and painted once, so memory taken by the first
    // paint is not held against the redraw.
    const test::AllocationCounter allocations;
    window.redraw(whole);
    EXPECT_EQ(allocations.count(), 0U);
}

} // namespace
} // namespace pengui
