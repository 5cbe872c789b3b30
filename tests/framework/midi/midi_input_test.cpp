/*
 * Checks what incoming MIDI does to the plug-in: which events the receiver gets, and how bound
 * controllers move, or are learned for, parameters. Messages are played as host events, and the
 * results are read from the recorder, the host's parameter values or the manager's bindings. By
 * default parameter n is bound to NRPN n. Controller values are 14 bits wide and divided by 16383,
 * with a 7-bit controller filling only the upper half. Selected numbers, pedals and bend ranges
 * persist per channel between messages, so their order matters.
 */
#include "framework/midi/midi_dev_interface.h"
#include "tests/support/fake_system.h"
#include "tests/support/midi_plugin.h"

#include <gtest/gtest.h>

namespace {

using namespace mppi;
using test::Lines;

class MidiInput : public testing::Test, public test::MidiPlugin {};

// Velocities and pressure are divided by 64, so 32 gives 0.5. A range of 12 semitones and 50 cents
// is 12 * 128 + 50 = 1586, and the highest bend then gives 12.5 * 8191 / 8192 = 12.4985. NRPN
// halves 1 and 5 make 1 * 128 + 5 = 133. A new upper data byte keeps the lower one: 11 * 128 + 20
// = 1428.
TEST_F(MidiInput, MessagesBecomeTheReceiversEvents) {
    // Choosing RPN 127/127 restores the bend range to 2 semitones, reported as 2 * 128 = 256, and
    // clears the tuning; the data entry after it goes nowhere. NRPN 2048 is past the last number
    // whose value is kept, so it is reported with 0.
    const struct {
        const char* what;
        test::Packets messages;
        // A pedal is down from 64 up. Notes it held end with velocity 1 when it is lifted,
        // whatever velocity their own note-off had.
        Lines events;
    } cases[] = {
        {"notes", {{0x93, 64, 32}, {0x83, 64, 96}}, {"note_on 3 64 64 0.5", "note_off 3 64 1.5"}},
        {"velocity 0", {{0x93, 64, 0}}, {"note_off 3 64 0"}},
        {"data bytes with the top bit", {{0xAF, 0xC0, 0x90}}, {"pressure 15 64 0.25"}},
        {"program, bank select ignored", {{0xB0, 0, 3}, {0xC0, 5}}, {"program 0 5"}},
        {"bend", {{0xE0, 0, 0}, {0xE0, 0, 64}, {0xE0, 0, 96}}, {"bend 0 -2", "bend 0 0", "bend 0 1"}},
        {"bend range, per channel",
         {{0xB0, 6, 12}, {0xB0, 38, 50}, {0xE0, 127, 127}, {0xE1, 0, 0}},
         {"rpn 0 0 1536", "rpn 0 0 1586", "bend 0 12.4985", "bend 1 -2"}},
        {"fine, then coarse tuning",
         {{0xB0, 100, 1},
          {0xB0, 38, 25},
          {0x90, 60, 64},
          {0xB0, 100, 2},
          {0xB0, 6, 62},
          {0xB0, 38, 9},
          {0x90, 60, 64}},
         {"rpn 0 1 8217", "note_on 0 60 60.25 1", "rpn 0 2 62", "rpn 0 2 62", "note_on 0 60 58 1"}},
        {"RPN reset",
         {{0xB0, 6, 12},
          {0xB0, 100, 2},
          {0xB0, 6, 70},
          {0xB0, 101, 127},
          {0xB0, 100, 127},
          {0xB0, 6, 0},
          {0x90, 60, 64}},
         {"rpn 0 0 1536", "rpn 0 2 70", "rpn 0 0 256", "note_on 0 60 60 1"}},
        {"NRPN, each half reported",
         {{0xB2, 99, 1}, {0xB2, 98, 5}, {0xB2, 6, 10}, {0xB2, 38, 20}, {0xB2, 6, 11}},
         {"nrpn 2 133 1280", "nrpn 2 133 1300", "nrpn 2 133 1428"}},
        {"either half of a number chooses its kind",
         {{0xB0, 99, 0},
          {0xB0, 6, 1},
          {0xB0, 100, 0},
          {0xB0, 6, 2},
          {0xB0, 98, 0},
          {0xB0, 6, 3},
          {0xB0, 101, 0},
          {0xB0, 6, 4}},
         {"nrpn 0 0 128", "rpn 0 0 256", "nrpn 0 0 384", "rpn 0 0 512"}},
        {"last kept NRPN, and the next",
         {{0xB0, 99, 15}, {0xB0, 98, 127}, {0xB0, 6, 1}, {0xB0, 99, 16}, {0xB0, 98, 0}, {0xB0, 6, 1}},
         {"nrpn 0 2047 128", "nrpn 0 2048 0"}},
        {"sustain holds every note, but not one struck again",
         {{0xB0, 64, 64},
          {0x90, 60, 64},
          {0x80, 60, 0},
          {0x90, 62, 64},
          {0x80, 62, 0},
          {0x90, 62, 64},
          {0xB0, 64, 127},
          {0xC0, 0},
          {0xB0, 64, 63}},
         {"note_on 0 60 60 1", "note_on 0 62 62 1", "note_on 0 62 62 1", "program 0 0", "note_off 0 60 1"}},
        {"sostenuto holds only the notes that sounded",
         {{0x90, 60, 64}, {0xB0, 66, 127}, {0x90, 67, 64}, {0x80, 60, 0}, {0x80, 67, 0}, {0xB0, 66, 0}},
         {"note_on 0 60 60 1", "note_on 0 67 67 1", "note_off 0 67 0", "note_off 0 60 1"}},
        {"sostenuto does not hold a note that had ended",
         {{0x90, 60, 64}, {0x80, 60, 0}, {0xB0, 66, 127}, {0x90, 60, 64}, {0x80, 60, 0}},
         {"note_on 0 60 60 1", "note_off 0 60 0", "note_on 0 60 60 1", "note_off 0 60 0"}},
        {"nor one that sustain had ended",
         {{0xB0, 64, 127},
          {0x90, 60, 64},
          {0x80, 60, 0},
          {0xB0, 64, 0},
          {0xB0, 66, 127},
          {0x90, 60, 64},
          {0x80, 60, 0}},
         {"note_on 0 60 60 1", "note_off 0 60 1", "note_on 0 60 60 1", "note_off 0 60 0"}},
    };
    for (const auto& c : cases) {
        // A fresh plug-in for each case, since pedals, selected numbers and tuning would carry
        // over from the one before.
        test::MidiPlugin plugin;
        plugin.play(c.messages);
        EXPECT_EQ(plugin.recorder.take(), c.events) << c.what;
    }
}

TEST_F(MidiInput, EachChannelMessageIsTimedAndPassedOnRawAndOtherEventsAreNot) {
    recorder.verbose = true;
    test::HostEvents events({{0x90, 64, 64}, {0xB1, 7, 100}, {0x90, 1, 1}, {0xD2, 9}, {0xB0, 99, 3}, {0xF8}});
    events[0].deltaFrames = 17;
    // Detune is in cents, so -50 turns note 64 into 63.5.
    events[0].detune = -50;
    // The bytes still look like a note-on, so this shows that the event type is checked before the
    // data.
    events[2].type = 6; // System exclusive

    EXPECT_EQ(events.send(host), 1);
    EXPECT_EQ(recorder.take(),
              (Lines{"at 17", "note_on 0 64 63.5 1", "raw 0 9 64 64", "at 0", "cc 1 7 100", "raw 1 11 7 100",
                     "at 0", "raw 2 13 9 0", "at 0", "cc 0 99 3", "raw 0 11 99 3", "at 0"}));
}

TEST_F(MidiInput, ControllersRpnsAndNrpnsMoveTheirParameterOnAnyChannel) {
    mgr().bind_param_to(1, 74, 0);
    mgr().bind_param_to(2, CtrlId::rpn, 1);

    play({{0xB3, 74, 127}});
    play({{0xB4, 101, 0}, {0xB4, 100, 1}, {0xB4, 6, 32}});
    play({{0xBF, 99, 0}, {0xBF, 98, 5}, {0xBF, 6, 127}, {0xBF, 38, 127}});

    // 127 in the upper half alone is 16256, so a 7-bit controller does not quite reach 1. NRPN 5
    // below sends both halves, 16383 in all, and does.
    EXPECT_FLOAT_EQ(host.get_param(1), 127 * 128 / 16383.0F);
    EXPECT_FLOAT_EQ(host.get_param(2), 4096 / 16383.0F);
    EXPECT_EQ(host.get_param(5), 1);
    // Choosing only the upper half of NRPN 5 selects NRPN 0 for a moment, but nothing is written
    // without a data entry.
    EXPECT_EQ(host.get_param(0), 0);
}

TEST_F(MidiInput, AControllerWritesAtPriority125) {
    mgr().bind_param_to(1, 74, 0);
    play({{0xB0, 74, 64}});
    const float from_midi = host.get_param(1);
    // The controller's write still holds the parameter: priority 124 is turned away, 125 is not.
    EXPECT_FALSE(dsp_host().test_priority(1, Priority{124}));
    EXPECT_TRUE(dsp_host().test_priority(1, Priority{125}));

    host.set_param(1, 0.25F);
    // The host writes at a lower priority than the controller, so its 0.25 is ignored.
    EXPECT_EQ(host.get_param(1), from_midi);

    EXPECT_TRUE(dsp_host().set_param(1, 0.75F, Priority{126}));
    play({{0xB0, 74, 0}});
    EXPECT_EQ(host.get_param(1), 0.75F);
    // The hold of the write at priority 126 has run out after 0.6 seconds, so the same controller
    // message now gets through.
    test::advance_clock(0.6);
    play({{0xB0, 74, 0}});
    EXPECT_EQ(host.get_param(1), 0);
}

TEST_F(MidiInput, AnIndexBeyondTheParametersIsAModulationSlot) {
    mgr().bind_param_to(nbr_params, 1, 0);
    play({{0xB0, 1, 64}, {0xB0, 2, 64}});
    // 64 * 128 = 8192. CC 2 is bound to nothing and adds no entry.
    EXPECT_EQ(mod_values, (std::vector{std::pair{nbr_params, 8192 / 16383.0F}}));
}

TEST_F(MidiInput, CompatibilityModeSwapsTheHalvesOfANumber) {
    mgr().use_options().set_nrpn_mode(NrpnMode::compatibility);
    play({{0xB0, 99, 5}, {0xB0, 98, 1}, {0xB0, 6, 1}, {0xB0, 101, 3}, {0xB0, 100, 2}, {0xB0, 6, 1}});
    // CC 98 and CC 100 now carry the upper half: 1 * 128 + 5 = 133 and 2 * 128 + 3 = 259. RPN 259
    // is not a number whose value is kept, hence the 0.
    EXPECT_EQ(recorder.take(), (Lines{"nrpn 0 133 128", "rpn 0 259 0"}));
}

TEST_F(MidiInput, AControllerAndAParameterHaveOnePartnerEach) {
    mgr().bind_param_to(3, 7, 0);
    // Binding parameter 3 to CC 7 also freed its default, NRPN 3.
    EXPECT_FALSE(mgr().find_param_for_ctrl(make_ctrl_key(CtrlId::nrpn, 3), 0));

    mgr().bind_param_to(4, 7, 0);
    EXPECT_FALSE(mgr().is_param_bound(3));
    EXPECT_EQ(mgr().get_binding(4), (CtrlId{7, 0}));

    mgr().unbind_param(4);
    play({{0xB0, 7, 127}});
    EXPECT_EQ(host.get_param(4), 0);

    // An index without a default binding loses its controller on reset, while parameter 3 gets
    // NRPN 3 back.
    mgr().bind_param_to(40, 7, 0);
    mgr().reset_bindings();
    EXPECT_FALSE(mgr().is_param_bound(40));
    EXPECT_EQ(mgr().get_binding(3), (CtrlId{CtrlId::nrpn, 3}));
}

TEST_F(MidiInput, OneShotLearningTakesTheFirstControllerButNoSelectionOfANumber) {
    mgr().use_options().set_autobind_mode(AutobindMode::one_shot);
    mgr().set_learn_target(3);
    // CC 99 and CC 98 only select NRPN 1 * 128 + 2 = 130, so learning waits for the data entry. CC
    // 38 then completes the value to 16383, and CC 21 comes after the target has been disarmed.
    play({{0xB0, 99, 1}, {0xB0, 98, 2}, {0xB0, 6, 127}, {0xB0, 38, 127}, {0xB0, 21, 0}});

    EXPECT_EQ(host.get_param(3), 1);
    EXPECT_EQ(mgr().get_last_learned(), (MidiBinding{3, make_ctrl_key(CtrlId::nrpn, 130)}));
    EXPECT_EQ(mgr().get_learn_target(), MidiMgr::no_param);
    mgr().clear_last_learned();
    EXPECT_FALSE(mgr().get_last_learned());
}

TEST_F(MidiInput, ContinuousLearningFollowsEachControllerUntilItIsDisarmed) {
    mgr().set_learn_target(3);
    // CC 20 is learned first and then replaced by CC 21, so once learning ends neither CC 20 nor
    // CC 22 moves the parameter.
    play({{0xB0, 20, 10}, {0xB0, 21, 64}});
    mgr().clear_learn_target();
    play({{0xB0, 20, 0}, {0xB0, 22, 0}});

    EXPECT_EQ(mgr().get_binding(3), (CtrlId{21, 0}));
    EXPECT_FLOAT_EQ(host.get_param(3), 8192 / 16383.0F);
}

TEST_F(MidiInput, TheHostsEventsAreDroppedWhileItIsNotTheInput) {
    ASSERT_EQ(selector().select_in(-1), 0);
    play({{0x90, 60, 64}});
    EXPECT_EQ(recorder.take(), Lines{});
}

TEST_F(MidiInput, APortsRecordCarriesEveryChannelToAnotherPort) {
    mgr().get_port_in()->set_bend_range(7.5F);
    play({{0xBF, 6, 12}});
    // Filled with 0xFF so that a byte left unwritten would show.
    std::vector<std::uint8_t> record(mgr().get_port_in()->get_size(), 0xFF);
    // A 4-byte head and 16 channel records of 28 bytes.
    ASSERT_EQ(record.size(), 452U);
    ASSERT_EQ(mgr().get_port_in()->write(record), 0);
    EXPECT_EQ(std::vector(record.begin(), record.begin() + 8),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 1}));

    test::MidiPlugin other;
    MidiInInterface& port = *other.mgr().get_port_in();
    EXPECT_EQ(port.read(std::span(record).first(451)), -1);
    EXPECT_EQ(port.get_bend_range(0), 2);
    ASSERT_EQ(port.read(record), 0);
    EXPECT_DOUBLE_EQ(port.get_bend_range(0), 7.5);
    // The data entry on channel 15 replaced only the semitones of 7.5, so its 50 cents remain and
    // the range is 12.5.
    EXPECT_DOUBLE_EQ(port.get_bend_range(15), 12.5);
}

} // namespace
