/*
 * Clicks on a text box and plays the user of the line editor that opens over it. A press on an
 * editable box starts an edit; the box takes the new text and tells its listeners only when the
 * edit is accepted and has altered the text. Other endings must leave text and listeners alone.
 */
#include "gui_toolkit/controls/text_box.h"

#include "tests/gui_toolkit/controls/panel.h"

namespace pengui {
namespace {

using test::Events;

struct TextBoxTest : test::Panel {
    TextBoxTest() {
        box.set_text("a");
        box.set_text_area({40, 12});
        // The offset is subtracted from the control's position, so the text area starts at (2, -3)
        // from it and ends before (42, 9).
        box.set_text_offset({-2, 3});
        box.set_editable(true);
        place(box, {0, -5, 50, 12});
    }

    TextBox box;
};

TEST_F(TextBoxTest, ReadOnlyBoxReportsTheClick) {
    box.set_editable(false);
    window.click(origin);
    EXPECT_EQ(listener.take_events(), Events{"notify 1"});
    EXPECT_FALSE(window.line_editor.is_active());
}

TEST_F(TextBoxTest, AcceptedEditIsInPlaceWhenTheListenersHearOfIt) {
    window.press(origin);
    EXPECT_EQ(window.line_editor.rect, (Rect{102, 77, 142, 89}));
    EXPECT_EQ(window.line_editor.get_text(), "a");
    EXPECT_EQ(box.process(MouseClick(origin, button::left)), 0) << "an edit is running";

    // The listener reads the box while it is being notified. It could not make "50 Hz" unless the
    // new text were stored before the call.
    listener.on_notify = [&] { box.set_text(box.get_text() + " Hz"); };
    window.line_editor.enter("50");
    EXPECT_EQ(box.get_text(), "50 Hz");
    EXPECT_EQ(listener.take_events(), Events{"notify 2"});
}

TEST_F(TextBoxTest, AbandonedEditChangesNothing) {
    // Closing the window comes last because the other two endings need an open window for their
    // press.
    const std::function<void()> endings[] = {
        [&] { window.line_editor.finish(false); },
        [&] { box.disable(); },
        [&] { window.close(); },
    };
    for (const auto& end_edit : endings) {
        // Needed after the ending that disables the box, which would otherwise leave it disabled
        // for the next press.
        box.enable();
        window.press(origin);
        window.line_editor.type("b");
        end_edit();
        EXPECT_FALSE(window.line_editor.is_active());
        EXPECT_EQ(box.get_text(), "a");
        EXPECT_EQ(listener.take_events(), Events{});
    }
}

TEST_F(TextBoxTest, EditLeftAsItBeganChangesNothing) {
    const std::function<void()> endings[] = {
        [&] { window.line_editor.finish(true); },
        [&] { window.line_editor.enter("a"); },
        [&] {
            window.click({0, 0});
        },
    };
    for (const auto& end_edit : endings) {
        box.set_text("a");
        window.press(origin);
        // As a value box does when its value moves meanwhile.
        box.set_text("b");
        end_edit();
        EXPECT_FALSE(window.line_editor.is_active());
        EXPECT_EQ(box.get_text(), "b");
        EXPECT_EQ(listener.take_events(), Events{});
    }
}

TEST_F(TextBoxTest, TextLiesAtItsOffsetBetweenThePictures) {
    box.set_font(&pictures.block_font());
    box.set_colour_rgb(0, 0, 200);
    box.set_background_picture(pictures.solid({0, -5, 50, 12}, 50));
    box.set_foreground_picture(pictures.solid({3, -3, 4, -2}, 9));
    // These four pixels fix the corner of the text at (2, -3): left of it and above it the
    // background shows, and at (3, -3) the foreground covers the text.
    EXPECT_NEAR(blue_at({2, -3}), 200, 1);
    EXPECT_EQ(blue_at({3, -3}), 9);
    EXPECT_EQ(blue_at({1, -3}), 50);
    EXPECT_EQ(blue_at({2, -4}), 50);

    box.set_alignment(Alignment::right);
    EXPECT_EQ(blue_at({2, -3}), 50);
    // Right alignment ends at the text area, not at the box: 2 + 40 - 1 is column 41.
    EXPECT_NEAR(blue_at({41, -3}), 200, 1);
}

} // namespace
} // namespace pengui
