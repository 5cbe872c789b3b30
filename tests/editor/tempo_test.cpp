/*
 * Checks the tempo box of the editor and the time values that depend on it. While the host gives
 * no tempo the user types one; once it gives one, the editor follows it and refuses edits. A new
 * host tempo travels in two steps: a processed block brings it to the effect, and a poll or
 * refresh brings it to the editor. Tests call start() themselves, since some need a host tempo
 * beforehand.
 */
#include "effect/param_index.h"
#include "framework/dsp_interface.h"
#include "framework/params/normalized_param_interface.h"
#include "tests/editor/editor_rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

class EditorTempo : public test::EditorTest {
protected:
    // The order matters: the block has to be processed with the new tempo before the poll can show
    // it.
    void play_at(double tempo) {
        host.tempo = tempo;
        process();
        poll();
    }

    bool has_spin() const { return control_at(skin.tempo.spin.placement) != nullptr; }
    // This is not a mere query: when typing is possible, the line editor is left open. One test
    // relies on that to have an edit running when the host's tempo arrives.
    bool can_type_tempo() const {
        click(skin.tempo.box.placement);
        return window().line_editor.is_active();
    }
    void toggle_sync() const { click(skin.tempo.sync.placement); }

    const std::string& tempo_text() const { return text_at(skin.tempo.box.placement); }
    std::string time_text() const {
        return text_at(skin.edit.value_box.placement) + " " + text_at(skin.edit.unit_box.placement);
    }
};
INSTANTIATE_FOR_BOTH_SKINS(EditorTempo);

TEST_P(EditorTempo, WithoutAHostTempoItIsTyped) {
    start();
    EXPECT_TRUE(has_spin());
    EXPECT_EQ(tempo_text(), "120.000");

    // The rows build on each other: "fast" is no number, so the 90 of the row before stays, and
    // 250 is limited to 240.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"90", "90.000"}, {"fast", "90.000"}, {"250", "240.000"}};
    for (const auto& row : cases) {
        type(skin.tempo.box.placement, row.typed);
        EXPECT_EQ(tempo_text(), row.shown);
        EXPECT_EQ(gui().get_time_unit().get_tempo(), std::stod(row.shown));
    }
}

TEST_P(EditorTempo, TextWithoutATempoChangesNothingAndTellsTheHostNothing) {
    start();
    type(skin.tempo.box.placement, "90");
    // Lets the edit of the valid tempo reach the host and discards it, so that any edit found
    // later comes from the bad texts.
    wait(1);
    host.take_edits();
    const float before = host.get_param(ParamIndex::tempo);
    // "nan" and "inf" can be read as numbers and "1e999" is beyond the range of a double, so a
    // check for digits alone would not do.
    for (const char* typed : {"abc", "", "nan", "1e999", "inf"}) {
        SCOPED_TRACE(typed);
        type(skin.tempo.box.placement, typed);
        wait(1);
        EXPECT_EQ(host.take_edits(), test::Lines{});
        EXPECT_EQ(host.get_param(ParamIndex::tempo), before);
        EXPECT_EQ(gui().get_time_unit().get_tempo(), 90);
        EXPECT_EQ(tempo_text(), "90.000");
    }
}

TEST_P(EditorTempo, HostTempoIsFollowedWhileOpenAndCannotBeEdited) {
    host.tempo = 140;
    start();
    EXPECT_FALSE(has_spin());
    EXPECT_FALSE(can_type_tempo());

    play_at(140);
    EXPECT_EQ(tempo_text(), "140.000");
    play_at(97.5);
    EXPECT_EQ(tempo_text(), "97.500");

    // Moves the tempo parameter to its top. The host's own tempo still wins, and the editor sends
    // nothing back.
    host.set_param(ParamIndex::tempo, 1);
    poll();
    EXPECT_EQ(tempo_text(), "97.500");
    EXPECT_EQ(host.take_edits(), test::Lines{});
}

TEST_P(EditorTempo, SpinGoesWhenTheHostBeginsToGiveATempo) {
    start();
    ASSERT_TRUE(can_type_tempo());
    play_at(100);
    EXPECT_FALSE(has_spin());
    EXPECT_FALSE(can_type_tempo()) << "and the running edit ends";
    EXPECT_EQ(tempo_text(), "100.000");
}

TEST_P(EditorTempo, RefreshReadsTheTempoAndNothingElse) {
    start();
    host.set_param(ParamIndex::amount, 0.1F);
    host.tempo = 100;
    process();
    // There is no poll before this, so the knob still has its old value above 0.5, although the
    // parameter is now 0.1.
    gui().refresh();
    EXPECT_FALSE(has_spin());
    EXPECT_EQ(tempo_text(), "100.000");
    EXPECT_GT(control(ParamIndex::amount).get_value(), 0.5);
}

TEST_P(EditorTempo, SyncSwitchChoosesTheUnitAndSecondsFollowTheTempo) {
    start();
    EXPECT_EQ(control_at(skin.tempo.sync.placement)->get_value(), 1);
    touch(ParamIndex::delay_time);
    // At 60 a beat lasts one second, so 3/4 beat is 0.750 s; at 180 it is a third of that, 0.250
    // s. The LFO's one beat is then 0.3333 s.
    play_at(60);
    EXPECT_EQ(time_text(), "3/4 beat");

    toggle_sync();
    EXPECT_EQ(time_text(), "0.750 s");
    play_at(180);
    EXPECT_EQ(time_text(), "0.250 s");
    touch(ParamIndex::lfo_period);
    EXPECT_EQ(time_text(), "0.3333 s");

    toggle_sync();
    EXPECT_EQ(time_text(), "1 beat");
}

TEST_P(EditorTempo, TimeKnobsSnapToNoteValuesOnlyInBeats) {
    const struct {
        int index;
        std::size_t nbr_notches;
    } cases[] = {{ParamIndex::delay_time, 20}, {ParamIndex::lfo_period, 31}};
    start();
    for (const auto& row : cases) {
        // Turns the knob from its lowest value upwards, two pixels at a time, and collects the
        // distinct values it stops at.
        const auto stops_of_a_slow_turn = [&] {
            host.set_param(row.index, 0);
            poll();
            // Grabs the knob without moving it.
            hold_and_drag(row.index, 0);
            std::set<long> stops;
            for (int pixel = 0; pixel < 260; pixel += 2) {
                // Every notch is a whole number of these.
                constexpr double steps_per_beat = 384;
                const double steps = gui().get_dsp()->use_param(row.index).get_nat() * steps_per_beat;
                // A value within 1e-5 of a whole number of steps is stored as that number, and the
                // rest become -1. The set's size is thus the number of notches, provided that -1
                // is absent. Below half a step the division is by zero, which also ends in -1.
                stops.insert(std::abs(steps / std::round(steps) - 1) < 1e-5 ? std::lround(steps) : -1);
                window().move_by({0, -2});
                wait(1);
            }
            window().release();
            poll();
            return stops;
        };
        const std::set<long> in_beats = stops_of_a_slow_turn();
        EXPECT_FALSE(in_beats.contains(-1));
        EXPECT_EQ(in_beats.size(), row.nbr_notches);
        toggle_sync();
        EXPECT_TRUE(stops_of_a_slow_turn().contains(-1));
        // Back to beats, as the next row starts by counting notches.
        toggle_sync();
    }
}

TEST_P(EditorTempo, TempoRampDoesNotEndADrag) {
    start();
    // In seconds the knob has no notches, so the drag below moves it smoothly.
    toggle_sync();
    hold_and_drag(ParamIndex::delay_time, -20);
    const float before = host.get_param(ParamIndex::delay_time);
    play_at(121);
    window().move_by({0, 64});
    wait(1);
    // A full turn takes 256 pixels, so 64 pixels down lower the value by 64 / 256 = 0.25. Had the
    // tempo change ended the drag, the value would not have moved.
    EXPECT_NEAR(host.get_param(ParamIndex::delay_time), before - 0.25, 1e-4);
}

} // namespace
