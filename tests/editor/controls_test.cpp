/*
 * Tests the editor's controls from both sides, with a scripted host on one and a simulated window
 * on the other. Host writes reach the effect at once but show in the controls only after a poll or
 * a wait, while clicks and drags travel the other way and leave begin, value and end lines in the
 * host's log. Both sides can write the same parameter, and a writer holds it for a short time, so
 * many tests wait for hold_over between steps. Taking the edits empties the log, and a test that
 * counts them must do so first if earlier steps may have left some.
 */
#include "effect/param_index.h"
#include "framework/dsp_interface.h"
#include "framework/params/normalized_param_interface.h"
#include "tests/editor/editor_rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using vst2::Opcode;

/// Longer than any writer holds a parameter.
constexpr double hold_over = 0.6;

// The parameters worked by a knob; tempo, waveform and routing have other controls. Delay Fdbk has
// to stay last, because the edit cell test expects it to be shown after a walk through this list.
constexpr int pots[] = {ParamIndex::dry_wet,     ParamIndex::amount,     ParamIndex::lfo_period,
                        ParamIndex::lfo_depth,   ParamIndex::env_amount, ParamIndex::env_attack,
                        ParamIndex::env_release, ParamIndex::delay_time, ParamIndex::delay_feedback};

/// How "%f" writes -0, and any negative value that rounds to zero.
bool is_zero_with_minus(const std::string& text) {
    // "-0.00" counts and "-0.5" does not, as the 5 is neither a zero nor a point. A lone minus
    // counts too. The text must come without its unit, whose letters would make the answer false.
    return text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos;
}

class EditorControls : public test::EditorTest {
protected:
    // Each test thus begins with an open editor; those about opening close it first.
    EditorControls() { start(); }

    void set_from_host(int index, float value) {
        host.set_param(index, value);
        // Without this wait the host's hold could still be running when the test goes on to play
        // the user.
        wait(hold_over);
    }

    /// The host has been told of one whole edit of this parameter, and no other has moved.
    void expect_one_edit(int index, std::vector<float> before) {
        // Lets the control come to rest, so that the closing line of the edit is in the log.
        wait(hold_over);
        const std::vector<float> after = host.get_params();
        EXPECT_NE(after[index], before[index]);
        // The copy takes over the one value that may differ; comparing the whole lists then proves
        // that no other parameter moved.
        before[index] = after[index];
        EXPECT_EQ(after, before);

        const test::Lines edits = host.take_edits();
        const std::string number = std::to_string(index);
        // The shortest edit is a begin, one value and an end. Failing here leaves only this
        // helper, and the calling test goes on.
        ASSERT_GE(edits.size(), 3);
        EXPECT_EQ(edits.front(), "begin " + number);
        EXPECT_EQ(edits.back(), "end " + number);
        for (std::size_t i = 1; i + 1 < edits.size(); ++i) {
            EXPECT_TRUE(edits[i].starts_with(number + " = ")) << edits[i];
        }
    }

    void expect_controls_at_their_params() {
        for (int index = 0; index < ParamIndex::count; ++index) {
            // The control keeps a double and the host a float, so the value is narrowed first and
            // can then be compared exactly.
            EXPECT_EQ(static_cast<float>(control(index).get_value()), host.get_param(index)) << index;
        }
    }

    /// Keys count in reading order.
    pengui::Point waveform_key(int key) const {
        const skins::Area box = skin.lfo.waveform.placement.screen_box();
        // The middle of a key in a grid of five columns and two rows lies at an odd number of
        // tenths across and of quarters down. Key 7 is column 2 of row 1: 5/10 of the width and
        // 3/4 of the height.
        return {box.x0 + (2 * (key % 5) + 1) * box.width() / 10,
                box.y0 + (2 * (key / 5) + 1) * box.height() / 4};
    }

    const std::string& value_text() const { return text_at(skin.edit.value_box.placement); }
    std::string shown_texts() const {
        return text_at(skin.edit.name_box.placement) + ": " + value_text() + " " +
               text_at(skin.edit.unit_box.placement);
    }
};
// Runs every test once for each skin, which is why the tests take their points from the skin
// instead of typing them.
INSTANTIATE_FOR_BOTH_SKINS(EditorControls);

// Checks the wiring of every control: the one found at the skin's placement must be the one that
// belongs to the parameter, and using it must give one edit of that parameter alone. Knobs are
// dragged, the other three are clicked.
TEST_P(EditorControls, EachOfTheTwelveEditsItsOwnParameterAndTellsTheHost) {
    const struct {
        int index;
        const skins::Placement& placement;
    } labelled[] = {
        {ParamIndex::dry_wet, skin.effect.dry_wet.placement},
        {ParamIndex::amount, skin.effect.amount},
        {ParamIndex::lfo_period, skin.lfo.period},
        {ParamIndex::lfo_depth, skin.lfo.depth},
        {ParamIndex::env_amount, skin.env.amount},
        {ParamIndex::env_attack, skin.env.attack},
        {ParamIndex::env_release, skin.env.release},
        {ParamIndex::delay_time, skin.delay.time},
        {ParamIndex::delay_feedback, skin.delay.feedback},
    };
    for (const auto& pot : labelled) {
        SCOPED_TRACE(pot.index);
        EXPECT_EQ(control_at(pot.placement), &control(pot.index));
        // Starts low, so that the drag cannot run into the upper end. At the rate the held control
        // test expects, 64 for 0.25, a drag of 40 adds about 0.156 and ends near 0.41, above the
        // 0.35 asked for below.
        set_from_host(pot.index, 0.25F);
        const std::vector<float> before = host.get_params();
        drag(pot.index, 40);
        expect_one_edit(pot.index, before);
        EXPECT_GT(host.get_param(pot.index), 0.35F);
    }

    const struct {
        int index;
        pengui::Point point;
    } clicked[] = {
        {ParamIndex::tempo, tempo_up_arrow()},
        {ParamIndex::lfo_waveform, waveform_key(1)},
        {ParamIndex::delay_routing, centre_of(skin.delay.routing.placement)},
    };
    for (const auto& button : clicked) {
        SCOPED_TRACE(button.index);
        const std::vector<float> before = host.get_params();
        window().click(button.point);
        expect_one_edit(button.index, before);
    }
    // One click on the arrow adds 1 to the 120 that the editor opens with.
    EXPECT_EQ(text_at(skin.tempo.box.placement), "121.000");
}

TEST_P(EditorControls, WaveformKeysAreInTheOrderOfTheirIcons) {
    const char* const names[] = {"Sine",    "Triangle",  "Square", "Random",   "Red Noise",
                                 "Ramp Up", "Ramp Down", "Cos Up", "Cos Down", "Brown Noise"};
    // The ten names fill the grid row by row. The host's text and the edit cell are both read, so
    // a key that is mapped to the wrong waveform shows up in either.
    for (int key = 0; key < std::ssize(names); ++key) {
        window().click(waveform_key(key));
        EXPECT_EQ(host.get_text(Opcode::get_param_display, ParamIndex::lfo_waveform), names[key]);
        EXPECT_EQ(value_text(), names[key]);
    }
}

// Host calls may come on another thread, so they must neither move a control nor ask for a redraw;
// the next poll does both.
TEST_P(EditorControls, AutomationAndProgramsMoveTheControlsOnTheEditorsThreadOnly) {
    // Puts this parameter into the edit cell, whose text is read below, and the next lines clear
    // away what the touch left behind.
    touch(ParamIndex::delay_feedback);
    wait(hold_over);
    host.take_edits();
    window().take_invalidations();
    for (int index = 0; index < ParamIndex::count; ++index) {
        host.set_param(index, 0.45F);
    }
    // Still the value from before the host's writes, as nothing has polled yet.
    EXPECT_EQ(control(ParamIndex::delay_feedback).get_value(), 0);
    EXPECT_TRUE(window().take_invalidations().empty());

    poll();
    expect_controls_at_their_params();
    EXPECT_EQ(value_text(), "45.0");
    EXPECT_EQ(host.take_edits(), test::Lines{}) << "The host must not get its own values back";

    host.set_program(8);
    poll();
    expect_controls_at_their_params();
    EXPECT_EQ(value_text(), "42.2");
}

// A control passes its writer's tag to its listeners. The tag is 200 when the value comes from a
// program change and 100 when it comes from automation.
TEST_P(EditorControls, ListenersHearTheWritersPriority) {
    struct TagListener : pengui::DefaultEventListener {
        double apply_value(double value, int tag) override {
            last_tag = tag;
            // Handing the value back unchanged keeps the listener from influencing what it
            // observes.
            return value;
        }
        int last_tag = 0;
    } listener;
    control(ParamIndex::amount).push_back_listener(listener);

    host.set_program(1);
    poll();
    EXPECT_EQ(listener.last_tag, 200);
    set_from_host(ParamIndex::amount, 0.9F);
    EXPECT_EQ(listener.last_tag, 100);
    // The listener lives on this test's stack and the control outlives it, so it has to be taken
    // off before the test returns.
    control(ParamIndex::amount).remove_listener(listener);
}

// Both writes come while no editor is open, and nothing waits before it opens again. The controls
// must then start at the parameters even though the last writer's hold has not run out.
TEST_P(EditorControls, OpeningShowsAValueThatItsWriterStillHolds) {
    close();
    host.set_program(8);
    host.set_param(ParamIndex::delay_feedback, 0.9F);
    ASSERT_TRUE(open());
    expect_controls_at_their_params();
}

TEST_P(EditorControls, HeldControlKeepsAutomationOutUntilItIsLetGo) {
    hold_and_drag(ParamIndex::delay_feedback, 64);
    host.set_param(ParamIndex::delay_feedback, 0.9F);
    poll();
    // The drag of 64 brought the knob from 0 to 0.25, and the host's 0.9 must not pull it away
    // while the button is down.
    EXPECT_NEAR(control(ParamIndex::delay_feedback).get_value(), 0.25, 1e-4);

    window().release();
    // Written again straight after the release. Once the wait is over, the host's value must stand
    // on both sides.
    host.set_param(ParamIndex::delay_feedback, 0.9F);
    wait(hold_over);
    EXPECT_EQ(host.get_param(ParamIndex::delay_feedback), 0.9F);
    expect_controls_at_their_params();
}

TEST_P(EditorControls, DoubleClickResetsOnlyAParameterThatAutomationHasLetGo) {
    // Automation that plays writes again between the two clicks.
    const pengui::Point knob = grip_of(ParamIndex::amount);
    host.set_param(ParamIndex::amount, 0.9F);
    window().click(knob);
    host.set_param(ParamIndex::amount, 0.9F);
    // The second click comes right after a host write, so the reset must give way and 0.9 must
    // stay.
    window().second_click(knob);
    wait(hold_over);
    EXPECT_EQ(host.get_param(ParamIndex::amount), 0.9F);
    expect_controls_at_their_params();

    // After the wait no writer holds the parameter, and the same gesture resets it to its default
    // of 0.5.
    window().double_click(knob);
    wait(hold_over);
    EXPECT_EQ(host.get_param(ParamIndex::amount), 0.5F);
    expect_controls_at_their_params();
}

// The host writes 0.6, which the editor shows, and then 0.3, which it does not show yet. A press
// in that gap must not send the outdated 0.6 back, nor open an edit at all.
TEST_P(EditorControls, PressAndReleaseWithoutAMoveLeaveWhatTheHostHasJustWritten) {
    for (const int index : {ParamIndex::delay_feedback, ParamIndex::dry_wet}) {
        for (const double delay : {0.0, 0.005, 0.01, 0.02}) {
            SCOPED_TRACE(testing::Message() << "parameter " << index << ", pressed after " << delay << " s");
            host.set_param(index, 0.6F);
            wait_until_shown(index);
            host.set_param(index, 0.3F);
            window().run_for(delay);
            // Makes sure that the press really falls into the gap; if the editor had caught up,
            // the case would prove nothing.
            ASSERT_EQ(static_cast<float>(control(index).get_value()), 0.6F) << "the editor shows it already";

            // As long as a click of the user's, in which the pot's timer runs.
            window().press(grip_of(index));
            window().run_for(0.08);
            window().release();
            wait(hold_over);
            EXPECT_EQ(host.get_param(index), 0.3F);
            EXPECT_EQ(static_cast<float>(control(index).get_value()), 0.3F);
            EXPECT_EQ(host.take_edits(), test::Lines{});
        }
    }
}

// A drag that begins while the editor still shows an old value has to start from the host's value.
// It must also come to an end, so that the host can write again afterwards.
TEST_P(EditorControls, QuickDragJustAfterAHostWriteComesToRestAndLetsTheHostIn) {
    const struct {
        const char* where;
        int index;
        bool spins;
        double held_for;
    } cases[] = {
        {"Dry/Wet", ParamIndex::dry_wet, false, 0},
        {"Delay Fdbk", ParamIndex::delay_feedback, false, 0},
        // The moves steer the spin, which a quick press would leave no time to begin.
        {"Dry/Wet spun", ParamIndex::dry_wet, true, 0.3},
        {"Delay Fdbk spun", ParamIndex::delay_feedback, true, 0.3},
    };
    for (const auto& [where, index, spins, held_for] : cases) {
        SCOPED_TRACE(where);
        // The editor shows 1 while the host already has 0.4, so the start that the drag takes can
        // be told from where it ends.
        set_from_host(index, 1);
        host.take_edits();
        host.set_param(index, 0.4F);
        window().run_for(0.005);
        window().press(spins ? spin_point_of(index) : grip_of(index));
        // The first move goes nowhere; the other three go 8 to the right and 8 up, the way that
        // raises the value.
        for (const pengui::Point move :
             {pengui::Point{}, pengui::Point{8, -8}, pengui::Point{8, -8}, pengui::Point{8, -8}}) {
            window().move_by(move);
        }
        window().run_for(held_for);
        window().release();
        // Longer than hold_over, because the knob may go on moving for a while after the release.
        wait(2);
        const float rest = host.get_param(index);
        // Above 0.4, as the moves raise the host's value, and below 1, as they must not start from
        // the old one.
        EXPECT_GT(rest, 0.4F);
        EXPECT_LT(rest, 1);
        const test::Lines edits = host.take_edits();
        ASSERT_GE(edits.size(), 3);
        // All moves belong to a single edit, so a begin stands first and an end last.
        EXPECT_EQ(edits.front(), "begin " + std::to_string(index));
        EXPECT_EQ(edits.back(), "end " + std::to_string(index));

        // A control that had not come to rest would go on writing here and keep the host's 0.2
        // out.
        wait(1);
        EXPECT_EQ(host.take_edits(), test::Lines{}) << "at rest";
        host.set_param(index, 0.2F);
        wait(1);
        EXPECT_EQ(host.get_param(index), 0.2F);
        EXPECT_EQ(static_cast<float>(control(index).get_value()), 0.2F);
        EXPECT_EQ(host.take_edits(), test::Lines{});
    }
}

TEST_P(EditorControls, ButtonsPressedJustAfterAHostWriteGoOnFromTheHostsValue) {
    // The effect's own conversion gives the normalized values, so the table can be written in
    // beats per minute.
    const mppi::NormalizedParamInterface& tempo = gui().get_dsp()->use_param(ParamIndex::tempo);
    // The editor shows one value while the host has already written another, and the click must
    // act on the written one. With 130 shown and 150 written, the arrow must give 151 and not 131.
    // With routing shown as 0 and written as 1, the switch must go to 0.
    const struct {
        const char* button;
        int index;
        pengui::Point point;
        float shown;
        float written;
        float expected;
    } cases[] = {
        {"routing switch", ParamIndex::delay_routing, centre_of(skin.delay.routing.placement), 0, 1, 0},
        {"routing switch", ParamIndex::delay_routing, centre_of(skin.delay.routing.placement), 1, 0, 1},
        {"tempo spin", ParamIndex::tempo, tempo_up_arrow(), tempo.conv_nat_to_nrm(130),
         tempo.conv_nat_to_nrm(150), tempo.conv_nat_to_nrm(151)},
    };
    for (const auto& row : cases) {
        for (const double delay : {0.0, 0.005, 0.01, 0.02}) {
            SCOPED_TRACE(testing::Message()
                         << row.button << " to " << row.written << ", pressed after " << delay << " s");
            // Whatever the last round left, this makes the shown value a real change when it is
            // written next.
            set_from_host(row.index, row.written);
            host.set_param(row.index, row.shown);
            wait_until_shown(row.index);
            host.set_param(row.index, row.written);
            window().run_for(delay);
            ASSERT_EQ(static_cast<float>(control(row.index).get_value()), row.shown);

            window().click(row.point);
            wait(hold_over);
            // Allows for rounding, as the step in beats is converted to a normalized value. The
            // control and the host must still agree exactly.
            EXPECT_FLOAT_EQ(host.get_param(row.index), row.expected);
            EXPECT_EQ(static_cast<float>(control(row.index).get_value()), host.get_param(row.index));
            host.take_edits();
        }
    }
}

TEST_P(EditorControls, ControlEndsAtItsParameterWhicheverWriterWins) {
    // Another writer slips in between the control's priority test and its write.
    struct Intruder : pengui::DefaultEventListener {
        // The control asks this before it writes. The host's write slips in here, and the answer
        // is still yes, so the control goes on to a write that the parameter then refuses.
        bool may_change(int /*tag*/) override {
            host->set_param(ParamIndex::amount, 0.2F);
            return true;
        }
        const test::ScriptedHost* host = nullptr;
    } intruder;
    // Must come before the listener is added, as may_change follows this pointer.
    intruder.host = &host;
    pengui::ControlInterface& knob = control(ParamIndex::amount);
    knob.push_back_listener(intruder);
    knob.reset_to_default(pengui::tags::reset);
    knob.remove_listener(intruder);
    poll();
    // The reset was refused, so the poll must bring the control to the intruder's 0.2 and not
    // leave it at the default.
    EXPECT_EQ(knob.get_value(), 0.2F) << "after a refused write";

    host.set_param(ParamIndex::amount, 0.8F);
    // A report of 0.3 that arrives late, after the parameter already has 0.8. The poll has to go
    // by the parameter and not by the last report.
    gui().update_param(ParamIndex::amount, 0.3F, mppi::Priority::host);
    poll();
    EXPECT_EQ(knob.get_value(), 0.8F) << "after the writer that lost reported last";
}

TEST_P(EditorControls, EditCellShowsTheLastControlPressedAndOnlyThatIsActive) {
    // Name, value and unit appear only once a control has been touched.
    EXPECT_EQ(gui().get_item_edit().get_control_count(), 0);
    touch(ParamIndex::amount);
    EXPECT_EQ(shown_texts(), "Amount: 131.00 Hz");

    for (const int index : pots) {
        touch(index);
        // The second touch checks that showing the same parameter again does not add another three
        // texts.
        touch(index);
        EXPECT_EQ(gui().get_item_edit().get_control_count(), 3);
        EXPECT_EQ(text_at(skin.edit.name_box.placement), host.get_text(Opcode::get_param_name, index));
        for (const int other : pots) {
            EXPECT_EQ(control(other).is_active(), other == index);
        }
    }
    close();
    ASSERT_TRUE(open());
    // The editor remembers the last control across closing, here the last entry of pots.
    EXPECT_EQ(shown_texts(), "Delay Fdbk: 0.0 %");
}

TEST_P(EditorControls, TypedValueIsWrittenAndShownAsTheParameterTookIt) {
    // The rows run in this order on one editor and build on each other: "loud" is refused and
    // leaves the 5000.0 to which 1e9 was limited, and the empty text leaves the 1/2. At a tempo of
    // 120 a beat lasts 500 ms, so 250 ms is read as 1/2.
    const struct {
        int index;
        const char* typed;
        const char* shown;
        bool written;
    } cases[] = {
        {ParamIndex::amount, "-1440.2", "-1440", true},  {ParamIndex::amount, "1e9", "5000.0", true},
        {ParamIndex::amount, "loud", "5000.0", false},   {ParamIndex::dry_wet, "30", "70/30", true},
        {ParamIndex::delay_time, "250 ms", "1/2", true}, {ParamIndex::delay_time, "", "1/2", false},
        {ParamIndex::amount, "440", "440.00", true},     {ParamIndex::amount, "100", "100.00", true},
        {ParamIndex::amount, "1000", "1000.0", true},    {ParamIndex::amount, "3", "3.0000", true},
        {ParamIndex::amount, "-250", "-250.0", true},    {ParamIndex::env_attack, "20", "20.00", true},
        {ParamIndex::env_release, "20", "20.00", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        touch(row.index);
        wait(hold_over);
        host.take_edits();
        type(skin.edit.value_box.placement, row.typed);
        wait(hold_over);
        EXPECT_EQ(value_text(), row.shown);
        EXPECT_EQ(host.get_text(Opcode::get_param_display, row.index), row.shown);
        // A value that is taken gives begin, value and end; a refused one must not even open an
        // edit.
        EXPECT_EQ(host.take_edits().size(), row.written ? 3 : 0);
        expect_controls_at_their_params();
    }
}

TEST_P(EditorControls, MinusZeroFromAnySourceIsStoredShownAndToldAsZero) {
    // A bank is a header followed by programs of equal size. Each program's values fill its end:
    // 76 + 12 values of 4 bytes = 124.
    constexpr std::size_t bank_header = 8;
    constexpr std::size_t program_size = 124;
    constexpr std::size_t values_offset = 76;
    // Takes the host's present bank and replaces every value by a zero with the given first byte.
    // The floats are stored with the highest byte first, so 0x80 makes -0 and 0 makes +0.
    const auto bank_of = [&](std::uint8_t sign) {
        test::Bytes bank = host.get_chunk(false);
        for (std::size_t program = bank_header; program < bank.size(); program += program_size) {
            for (int index = 0; index < ParamIndex::count; ++index) {
                const std::size_t value = program + values_offset + 4 * index;
                bank[value] = sign;
                bank[value + 1] = bank[value + 2] = bank[value + 3] = 0;
            }
        }
        return bank;
    };
    const std::pair<const char*, std::function<void()>> sources[] = {
        {"typed into the editor",
         [&] {
             for (const int index : pots) {
                 touch(index);
                 type(skin.edit.value_box.placement, "-0");
                 EXPECT_FALSE(is_zero_with_minus(value_text())) << index << ": " << value_text();
             }
         }},
        {"typed into the host",
         [&] {
             for (int index = 0; index < ParamIndex::count; ++index) {
                 host.send_text(Opcode::string_to_parameter, "-0", index);
             }
         }},
        {"set by the host",
         [&] {
             for (int index = 0; index < ParamIndex::count; ++index) {
                 host.set_param(index, -0.0F);
             }
         }},
        {"loaded from a bank",
         [&] {
             ASSERT_TRUE(host.set_chunk(bank_of(0x80), false));
             // The expected bank is built from the present one, so names and other bytes match in
             // any case and only the values are tested.
             EXPECT_EQ(host.get_chunk(false), bank_of(0)) << "every program keeps +0";
         }},
    };
    // The sources follow one another on the same editor, and after each one the log, the
    // parameters and the texts are searched for a minus.
    for (const auto& [source, put_minus_zero] : sources) {
        SCOPED_TRACE(source);
        put_minus_zero();
        wait(hold_over);
        for (const std::string& edit : host.take_edits()) {
            EXPECT_FALSE(edit.ends_with(" = -0")) << edit;
        }
        for (int index = 0; index < ParamIndex::count; ++index) {
            // Looks at the sign bit, because -0 and +0 compare as equal.
            EXPECT_FALSE(std::signbit(host.get_param(index))) << index;
            const std::string text = host.get_text(Opcode::get_param_display, index);
            EXPECT_FALSE(is_zero_with_minus(text)) << index << ": " << text;
        }
        for (const int index : pots) {
            touch(index);
            EXPECT_FALSE(is_zero_with_minus(value_text())) << index << ": " << value_text();
        }
    }
}

// The shown text is shorter than the value is exact, so reading it back on closing would change
// the parameter. An entry that nobody edited must therefore write nothing, whichever way it is
// closed.
TEST_P(EditorControls, EntryClosedUntouchedLeavesTheValueAndTellsTheHostNothing) {
    // Each shows a text that would read back as another value.
    const struct {
        int index;
        float value;
        const char* shown;
    } cases[] = {
        {ParamIndex::delay_time, 0.1010741F, "1/64"},
        {ParamIndex::dry_wet, 0.2683F, "73/27"},
    };
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"Enter", [&] { window().line_editor.finish(true); }},
        {"a click elsewhere",
         [&] {
             // A point near the corner of the screen, away from the entry.
             window().click({1, 1});
         }},
    };
    for (const auto& row : cases) {
        for (const auto& [closing, close_entry] : closings) {
            SCOPED_TRACE(std::string(row.shown) + ", " + closing);
            set_from_host(row.index, row.value);
            touch(row.index);
            wait(hold_over);
            host.take_edits();
            ASSERT_EQ(value_text(), row.shown);

            click(skin.edit.value_box.placement);
            // Without an open entry the checks below would pass for no reason.
            ASSERT_TRUE(window().line_editor.is_active());
            close_entry();
            wait(hold_over);
            EXPECT_FALSE(window().line_editor.is_active());
            EXPECT_EQ(host.get_param(row.index), row.value);
            EXPECT_EQ(host.take_edits(), test::Lines{});
            EXPECT_EQ(value_text(), row.shown);
        }
    }
}

// The pairs lie close on either side of the switching point: 0.001 is dark and 0.0011 is lit.
// Envelope amount is neutral at 0.5, so 0.504 is still dark and 0.494, a little further off on the
// other side, is lit.
TEST_P(EditorControls, LedsLightAwayFromTheNeutralValueAndIgnoreClicks) {
    const struct {
        int index;
        const std::optional<skins::Placement>& led;
        float dark;
        float lit;
    } cases[] = {
        {ParamIndex::delay_feedback, skin.delay.led, 0.001F, 0.0011F},
        {ParamIndex::lfo_depth, skin.lfo.led, 0.001F, 0.0011F},
        {ParamIndex::env_amount, skin.env.led, 0.504F, 0.494F},
    };
    for (const auto& row : cases) {
        // A skin has either a look for its LEDs and a place for each of them, or neither. Without
        // them this line is the whole test.
        ASSERT_EQ(row.led.has_value(), skin.led.has_value());
        if (row.led) {
            set_from_host(row.index, row.lit);
            EXPECT_EQ(control_at(*row.led)->get_value(), 1) << row.index;
            set_from_host(row.index, row.dark);
            // Clicked while dark, so that a LED which worked as a button would show itself by
            // lighting up.
            click(*row.led);
            EXPECT_EQ(control_at(*row.led)->get_value(), 0) << row.index;
        }
    }
}

} // namespace
