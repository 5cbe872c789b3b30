/*
 * Drags, spins and paints a fader with 100 pixels of travel, starting from a value of 0.25. A
 * press on the handle starts a drag, whose movement is divided by the drag range and added to the
 * value; a press beside it spins the value toward the mouse, unless the fader may be grabbed
 * anywhere. The tests compute where the handle must be and read the pixels there.
 */
#include "gui_toolkit/controls/fader.h"

#include "tests/gui_toolkit/controls/panel.h"

namespace pengui {
namespace {

struct FaderTest : test::Panel {
    FaderTest() {
        fader.set_travel(100);
        fader.set_handle_picture(pictures.solid({-4, -4, 4, 4}));
        fader.force_value_from_outside(0.25, 1);
        place(fader, {-20, -20, 120, 110});
    }

    Fader fader;
};

TEST_F(FaderTest, DragMovesTheHandleAndTheCursorComesBackOnIt) {
    // The value changes by movement / drag range: 50 / 200 takes 0.25 to 0.5. Movement across the
    // track is scaled by the fine factor, so 40 * 0.25 / 100 takes 0.25 to 0.35. A vertical fader
    // grows upward, with its handle at 100 * (1 - value), which is 65 for 0.35.
    const struct {
        const char* name;
        bool vertical;
        int drag_range;
        bool grab_anywhere;
        Point press;
        Point movement;
        double value;
        Point handle;
    } cases[] = {
        {"vertical", true, Fader::same_as_travel, false, {3, 72}, {0, -50}, 0.75, {0, 25}},
        {"horizontal", false, Fader::same_as_travel, false, {25, 0}, {50, 0}, 0.75, {75, 0}},
        {"long drag range", false, 200, false, {25, 0}, {50, 0}, 0.5, {50, 0}},
        {"beside the handle", false, 100, true, {90, 0}, {-20, 0}, 0.05, {5, 0}},
        {"fine, vertical", true, 100, false, {0, 75}, {40, 0}, 0.35, {0, 65}},
        {"fine, horizontal", false, 100, false, {25, 0}, {0, -40}, 0.35, {35, 0}},
    };
    fader.set_fine_factor(0.25F);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fader.set_vertical(c.vertical);
        fader.set_drag_range(c.drag_range);
        fader.set_grab_anywhere(c.grab_anywhere);
        fader.set_value(0.25, 1);

        window.press(origin + c.press);
        window.move_by(c.movement);
        window.run_for(1);
        window.release();
        EXPECT_NEAR(fader.get_value(), c.value, 1e-9);
        EXPECT_EQ(window.cursor, origin + c.handle);
        // This is the top left pixel of the handle, whose picture reaches 4 pixels to each side of
        // its position.
        EXPECT_EQ(blue_at(c.handle - Point{4, 4}), 255);
    }
}

TEST_F(FaderTest, PressBesideTheHandleSpinsThatWayAndCanBeSteered) {
    window.press(origin + Point{0, 105});
    window.run_for(1);
    window.release();
    EXPECT_EQ(fader.get_value(), 0.25) << "the spin speed starts at 0";

    fader.set_spin_speed(2);
    window.press(origin + Point{0, 105});
    // A speed that climbs from 0 to about an eighth of its goal within a second covers about a
    // sixteenth of it, here 0.06.
    window.run_for(1);
    // Toward -0.59 a second, gaining an eighth of what is missing in a second.
    EXPECT_NEAR(fader.get_value(), 0.25 - 0.59 * 0.06, 0.002);

    const double value = fader.get_value();
    window.move_by({0, -64});
    window.run_for(1.2);
    // 64 pixels upward turn the spin round and set it to 2 / 16 = 0.125 a second at once, which
    // makes 0.15 in 1.2 seconds.
    EXPECT_NEAR(fader.get_value(), value + 1.2 * 2 / 16, 0.005);
}

TEST_F(FaderTest, LayersStayOrFollowTheHandle) {
    // At 0.25 the handle lies at y = 75, well away from the bars at the origin, so the two
    // readings tell fixed layers from moving ones.
    const Point handle{0, 75};
    fader.set_background_picture(pictures.layer(1));
    fader.set_active_picture(pictures.layer(2));
    fader.set_handle_picture(pictures.layer(3));
    fader.set_foreground_picture(pictures.layer(4));
    fader.set_drag_picture(pictures.layer(5));
    fader.set_picture(0, pictures.layer(6));
    fader.set_highlighted(0, true);
    fader.resize_picture_list(1);
    fader.set_picture_list_entry(0, pictures.layer(8));
    fader.set_picture_list_visible(true);
    fader.select_picture(0);
    window.press(origin + handle);
    EXPECT_EQ(layers(), (std::vector{1, 2, 4, 6}));
    EXPECT_EQ(layers(handle), (std::vector{3, 5, 8}));

    // The active picture gets a new number because it now lies above highlight 6 instead of below
    // it. Layer 5 goes with the end of the drag.
    fader.set_active_picture(pictures.layer(7));
    fader.set_active_on_top(true);
    fader.set_active_follows_handle(true);
    fader.set_highlights_follow_handle(true);
    window.release();
    EXPECT_EQ(layers(), (std::vector{1, 4}));
    EXPECT_EQ(layers(handle), (std::vector{3, 6, 7, 8}));
}

TEST_F(FaderTest, TrackPicturesScrollAndFadeIntoEachOther) {
    fader.set_vertical(false);
    fader.set_nbr_track_pictures(4);
    fader.set_track_length(32);
    for (int i = 0; i < 4; ++i) {
        // Each picture has a row of its own, so y tells which one is painted: 11 is picture 1.
        fader.set_track_picture(i, pictures.solid({0, 10 + i, 1, 11 + i}, 200));
    }
    // Four pictures share 32 pixels, 8 each. 0.3125 * 32 = 10 pixels is 1.25 pictures, so picture
    // 1 shows at x = 2 with three quarters of 200, and picture 2 comes in 8 pixels before it with
    // the last quarter.
    fader.set_value(0.3125, 1);
    EXPECT_NEAR(blue_at({2, 11}), 150, 1);
    EXPECT_NEAR(blue_at({-6, 12}), 50, 1);

    // Half a cycle is two pictures on: 1 becomes 3, and 2 wraps round to 0, in row 10.
    fader.set_track_phase(0.5F);
    fader.refresh();
    EXPECT_NEAR(blue_at({2, 13}), 150, 1);
    EXPECT_NEAR(blue_at({-6, 10}), 50, 1);
}

} // namespace
} // namespace pengui
