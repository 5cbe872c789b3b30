/*
 * Checks what the editor paints and what it costs the host, mostly over both skins. The tests
 * bring the editor into a state through the host or the user's gestures, let the clock run, and
 * then compare pixels, invalidated areas, host calls or allocations. Two kinds of pixel check
 * complement each other: one compares a partial repaint with a full one, the other draws a single
 * control into a larger buffer to see whether it leaves its place. Text widths are measured
 * without painting.
 */
#include "editor/services/param_texts.h"
#include "effect/param_index.h"
#include "framework/dsp_interface.h"
#include "tests/editor/editor_rig.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/fake_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using vst2::Opcode;

class EditorScreen : public test::EditorTest {
protected:
    std::vector<pengui::Pixel> paint() const {
        window().paint();
        return window().screen;
    }

    /// Whether painting what was invalidated gives the same as painting everything.
    bool is_painted_cleanly() const {
        // The copy has to be taken before redraw() paints over the screen. Afterwards the screen
        // holds the full picture, on which expect_clean_change() builds.
        const std::vector<pengui::Pixel> in_pieces = paint();
        window().redraw(to_rect(skin.screen));
        return in_pieces == window().screen;
    }

    void for_each_control(const auto& visit) const {
        for (const skins::Area& area : skin.cells) {
            const pengui::CtrlGroupItem& cell = gui().get_item(area);
            for (int i = 0; i < cell.get_control_count(); ++i) {
                visit(cell.get_control(i), to_rect(area));
            }
        }
    }

    /// Whether the control, drawn without any clipping, would change a pixel outside `allowed`.
    static bool draws_outside(pengui::ControlInterface& control, const pengui::Rect& allowed) {
        constexpr pengui::Point margin{24, 24};
        constexpr pengui::Pixel untouched{255, 0, 255, 0};
        // The buffer is the allowed area with 24 pixels added on each side, so 40 by 40 becomes 88
        // by 88. Drawing further out than that is not seen.
        const pengui::Rect area = pengui::Rect::at(allowed.top_left() - margin, allowed.size() + margin * 2);
        test::ArrayBuffer buffer(area.size(), untouched);
        control.process(pengui::Redraw(area, buffer));
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                // Buffer coordinates start at the corner of the enlarged area, so they are shifted
                // back to the screen before the comparison.
                if (!allowed.contains(area.top_left() + pengui::Point{x, y}) &&
                    buffer.at(x, y) != untouched) {
                    return true;
                }
            }
        }
        return false;
    }

    void expect_to_fit(const std::string& text, const skins::Styled<skins::TextLook>& box) const {
        pengui::TextLayout layout;
        layout.set_text(text);
        EXPECT_LE(gui().get_font(box.look.font)->get_text_width(layout), box.placement.box.width()) << text;
    }
};
INSTANTIATE_FOR_BOTH_SKINS(EditorScreen);

TEST_P(EditorScreen, HasItsSkinsSizeAndIsBuiltOnce) {
    const std::map<std::string, pengui::Point> sizes = {{"full", {380, 450}}, {"small", {642, 130}}};
    ASSERT_TRUE(load());
    // One load serves both passes, so the second one opens an editor that has been open before.
    for (const bool can_resize : {false, true}) {
        host.can_size_window = can_resize;
        // In VST 2 the host passes the address of a pointer, and the plug-in points it at a
        // rectangle of its own.
        vst2::ERect* rect = nullptr;
        host.dispatch(Opcode::editor_get_rect, 0, 0, static_cast<void*>(&rect));
        EXPECT_EQ((pengui::Point{rect->right, rect->bottom}), sizes.at(GetParam().name));
        ASSERT_TRUE(open());
        EXPECT_EQ(window().get_size(), sizes.at(GetParam().name));
        EXPECT_EQ(window().is_resizable(), can_resize);
        close();
    }
    // The count must still be 2 after two openings and another reset to the default state, or
    // controls would have been added twice.
    gui().set_default_state();
    EXPECT_EQ(gui().get_item_effect().get_control_count(), 2);

    window().refuse_open = true;
    EXPECT_FALSE(open());
}

TEST_P(EditorScreen, MissingPictureOrFontGivesTheHostNoPlugin) {
    // The last entry of each list is the one taken away, so a loader that stops checking early
    // would be caught.
    for (const char* name : {skin.pictures.back().name, skin.fonts.back()}) {
        // Adding the set again restores the picture removed in the first pass, so that the second
        // pass lacks nothing but the font.
        test::add_resource_set(GetParam().name);
        test::remove_resource("APIC", name);
        EXPECT_FALSE(load()) << name;
    }
}

TEST_P(EditorScreen, IdleEditorRepaintsNothingAndLeavesTheHostAlone) {
    start();
    drag(ParamIndex::delay_time, 30);
    click(skin.delay.routing.placement);
    wait(1);
    host.set_param(ParamIndex::amount, 0.3F);
    poll();
    // Drops what the preparations invalidated, so that the check below sees the idle polls alone.
    window().take_invalidations();

    int host_calls = 0;
    host.on_call = [&](const test::ScriptedHost::Call&) { ++host_calls; };
    for (int i = 0; i < 20; ++i) {
        // A flat automation lane writes the same value again and again.
        host.set_param(ParamIndex::amount, 0.3F);
        poll();
    }
    // The callback refers to a local variable, while the host lives on in the fixture and may
    // still call during the teardown.
    host.on_call = {};
    EXPECT_TRUE(window().take_invalidations().empty());
    EXPECT_EQ(host_calls, 0);
}

TEST_P(EditorScreen, WritersAllocateNothingWhileItIsOpen) {
    start();
    touch(ParamIndex::amount);
    wait(1);
    // Switched off before the counting starts, so that the host's own record cannot add to the
    // count. No time passes while it counts, so this measures the writers and not the editor's
    // poll.
    host.recording = false;
    const test::AllocationCounter allocations;
    host.set_program(8);
    for (int index = 0; index < ParamIndex::count; ++index) {
        host.set_param(index, 0.7F);
    }
    process();
    EXPECT_EQ(allocations.count(), 0);
}

TEST_P(EditorScreen, EveryChangeShowsAndLeavesNoStalePixels) {
    start();
    std::vector<pengui::Pixel> before = paint();
    const auto expect_clean_change = [&](const std::string& what) {
        EXPECT_TRUE(is_painted_cleanly()) << what;
        // Compares the screen with that of the previous change and keeps it as the reference for
        // the next. This needs the check above to have painted first.
        EXPECT_TRUE(std::exchange(before, window().screen) != window().screen) << what << " does not show";
    };
    for (int index = 0; index < ParamIndex::count; ++index) {
        // Goes to the end further away, 0.3 to 1 and 0.5 to 0, so that the move is large enough to
        // show in the pixels.
        host.set_param(index, host.get_param(index) < 0.5F ? 1 : 0);
        poll();
        expect_clean_change("automation of " + std::to_string(index));
    }
    for (const int index : {ParamIndex::dry_wet, ParamIndex::delay_time}) {
        hold_and_drag(index, 30);
        expect_clean_change("a drag");
        // No time passes between the release and the check, so letting go has to invalidate the
        // drag's marks by itself.
        window().release();
        expect_clean_change("its end");
    }
    click(skin.tempo.sync.placement);
    wait(1);
    expect_clean_change("the unit");
    host.tempo = 77;
    process();
    poll();
    expect_clean_change("the host's tempo");

    control(ParamIndex::amount).set_picture_list_visible(true);
    // In this order each state differs from the one before it, so each step must change the
    // picture.
    for (const int state : {1, 2, 0}) {
        gui().set_param_state(ParamIndex::amount, state);
        expect_clean_change("an automation mark");
    }

    // The reference is the last picture before closing; a reopened editor has to paint the same
    // from what the parameters and the editor still hold.
    close();
    ASSERT_TRUE(open());
    EXPECT_TRUE(paint() == before) << "after reopening";
}

// Only the part of a box that lies in the control's cell is sure to be repainted. Unlike a look at the
// pictures, this sees where pointers, handles and turned frames end up.
TEST_P(EditorScreen, NoControlDrawsOutsideItsBoxOrItsCell) {
    start();
    const auto expect_inside = [](pengui::ControlInterface& control, const pengui::Rect& cell) {
        const pengui::Point position = control.get_position();
        EXPECT_FALSE(draws_outside(control, (control.get_box() + position).intersection(cell)))
            << "at " << position.x << ", " << position.y << " with the value " << control.get_value();
    };
    touch(ParamIndex::amount);
    for_each_control([&](pengui::ControlInterface& control, const pengui::Rect& cell) {
        constexpr int steps = 27;
        for (int step = 0; step <= steps; ++step) {
            // Gives 28 values from 0 to 1 with both ends included; step 9, for example, is a
            // third.
            control.force_value_from_outside(static_cast<double>(step) / steps, 0);
            expect_inside(control, cell);
        }
    });
    poll();

    // The marks of a pot that is active and being dragged, at both ends.
    for (const int index : {ParamIndex::dry_wet, ParamIndex::amount}) {
        for (const int pixels : {-300, 300}) {
            hold_and_drag(index, pixels);
            expect_inside(control(index), to_rect(skin.effect.cell));
            window().release();
        }
    }
}

TEST_P(EditorScreen, EveryTextOfEveryParameterFitsItsBox) {
    start();
    constexpr int steps = 200;
    // The unit changes the texts of times, so each width is measured under both.
    for (const auto unit : {mppi::TimeUnit::Unit::beats, mppi::TimeUnit::Unit::seconds}) {
        gui().set_time_unit(unit);
        for (int index = 0; index < ParamIndex::count; ++index) {
            const mppi::NormalizedParamInterface& param = gui().get_dsp()->use_param(index);
            // The tempo has a box of its own, while the other parameters share the edit box, which
            // must hold the longest text among them.
            const auto& value_box = index == ParamIndex::tempo ? skin.tempo.box : skin.edit.value_box;
            for (int step = 0; step <= steps; ++step) {
                expect_to_fit(mppi::get_value_text(param, static_cast<double>(step) / steps), value_box);
            }
            expect_to_fit(mppi::get_unit_text(param), skin.edit.unit_box);
            // A skin with name pictures shows no name as text, so there is nothing to measure.
            if (skin.edit.name_pictures == nullptr) {
                expect_to_fit(mppi::get_name_text(param), skin.edit.name_box);
            }
        }
    }
}

TEST_P(EditorScreen, HostMayCloseThePluginInTheMiddleOfAnything) {
    start();
    click(skin.delay.routing.placement);
    click(skin.presets.memory_buttons[3].placement);
    click(skin.edit.value_box.placement);
    // The button stays down and the text is not confirmed, so the close arrives in the middle of a
    // gesture.
    window().press(grip_of(ParamIndex::amount));
    EXPECT_EQ(host.close(), 1);
}

TEST(EditorSkins, BothRunSideBySideWithTheirOwnPictures) {
    test::reset_system();
    test::EditorRig full(test::skin_cases[0]);
    test::EditorRig small(test::skin_cases[1]);
    full.start();
    small.start();
    // An index belongs to the skin's own list: the same name may be 82 in one and absent, -1, in
    // the other, or sit at 0 and 1. Picture indices must therefore not be shared between
    // instances.
    EXPECT_EQ(full.gui().find_picture_index("tb_02_00"), 82);
    EXPECT_EQ(small.gui().find_picture_index("tb_02_00"), -1);
    EXPECT_THROW(small.gui().use_picture("tb_02_00"), std::runtime_error);
    EXPECT_EQ(full.gui().find_picture_index("arw_05"), 0);
    EXPECT_EQ(small.gui().find_picture_index("arw_05"), 1);

    const std::vector<float> before = full.host.get_params();
    small.drag(ParamIndex::amount, -50);
    EXPECT_EQ(full.host.get_params(), before);
}

} // namespace
