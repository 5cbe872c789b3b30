/*
 * Drives MIDI learning and the MIDI entries of the setup menu as a user would, by touching pots,
 * picking entries and turning controllers. turn() finds out what a controller is bound to from its
 * effect on the host's parameters, and the menu texts confirm the same binding from the editor's
 * side. Learning needs an armed menu entry and a touched parameter. The rest covers the choice of
 * ports, with its error box, and the NRPN numbering.
 */
#include "effect/param_index.h"
#include "framework/midi/midi_mgr.h"
#include "tests/editor/services/services_rig.h"
#include "tests/support/fake_system_midi.h"
#include "tests/support/midi_plugin.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using test::Lines;

class MidiLearn : public test::ServicesTest {
protected:
    // with_midi has to be set before start(), because load() reads it. The fake devices already
    // exist here, since members are built before the constructor's body runs.
    MidiLearn() {
        with_midi = true;
        start();
    }

    mppi::MidiOptions& options() const { return gui().get_host()->get_midi_mgr()->use_options(); }
    Lines bind_entries() const { return setup_menu("-bind"); }

    /// Turns the controller from one end to the other, and returns the parameter that follows, if any.
    std::optional<int> turn(std::uint8_t controller) const {
        const std::vector<float> low = play(controller, 0);
        const std::vector<float> high = play(controller, 127);
        // The first parameter that differs between the two ends is the answer: if entry 2 alone
        // goes from 0 to 1, this gives 2. The controller stays at 127 afterwards, and further
        // parameters that moved would go unreported.
        const auto moved = std::ranges::mismatch(low, high).in1;
        return moved != low.end() ? std::optional<int>(moved - low.begin()) : std::nullopt;
    }
    std::vector<float> play(std::uint8_t controller, std::uint8_t value) const {
        // Far longer than poll(), so that a hold left by a touch or an earlier turn can end before
        // the controller writes.
        wait(0.6);
        // 0xB0 is a control change on the first channel. The parameters are read after a block,
        // since events are delivered for processing.
        test::HostEvents({{0xB0, controller, value}}).send(host);
        process();
        return host.get_params();
    }

    test::FakeSystemMidi devices{{"Keys"}, {"Synth", "Lights"}};
};

TEST_P(MidiLearn, OneShotBindsTheNextControllerAndDisarms) {
    options().set_autobind_mode(mppi::AutobindMode::one_shot);
    EXPECT_EQ(bind_entries(), (Lines{"Auto-bind", "(Un-bind [no parameter selected])"}));
    choose("Auto-bind");
    EXPECT_EQ(bind_entries(),
              (Lines{"[x] Auto-bind [now select a parameter]", "(Un-bind [no parameter selected])"}));
    // Armed but without a selected parameter, a controller binds nothing and does not use up the
    // one shot: the same controller binds after the touch below.
    EXPECT_EQ(turn(80), std::nullopt);

    touch(ParamIndex::amount);
    EXPECT_EQ(bind_entries(), (Lines{"[x] Auto-bind [target : Amount]", "Un-bind [Amount (NRPN 2)]"}));
    EXPECT_EQ(turn(80), ParamIndex::amount);

    // The menu has not been up since, so it is this touch that has to notice the end of the learning.
    touch(ParamIndex::dry_wet);
    EXPECT_EQ(turn(81), std::nullopt);
    touch(ParamIndex::amount);
    EXPECT_EQ(bind_entries(), (Lines{"Auto-bind [target : Amount]", "Un-bind [Amount (CC 80)]"}));

    choose_starting_with("Auto-bind");
    // The new controller takes the place of 80 in the menu text, so binding again replaces.
    EXPECT_EQ(turn(82), ParamIndex::amount);
    EXPECT_EQ(bind_entries(), (Lines{"Auto-bind [target : Amount]", "Un-bind [Amount (CC 82)]"}));
}

TEST_P(MidiLearn, ControllerThatArrivesWhileTheMenuIsUpDoesNotSpoilTheNextOneShot) {
    options().set_autobind_mode(mppi::AutobindMode::one_shot);
    touch(ParamIndex::amount);
    choose_starting_with("Auto-bind");
    // The one shot is armed when the menu opens and spent by controller 80 before the entry is
    // picked. That pick must not leave the learning in a state that makes the next one switch it
    // off.
    window().menu.while_up = [this] { turn(80); };
    choose("Auto-bind [target : Amount]");

    choose_starting_with("Auto-bind");
    EXPECT_EQ(turn(81), ParamIndex::amount);
}

TEST_P(MidiLearn, ContinuousFollowsTheTouchesUntilItIsDisarmed) {
    options().set_autobind_mode(mppi::AutobindMode::continuous);
    touch(ParamIndex::amount);
    EXPECT_EQ(turn(80), std::nullopt);

    choose_starting_with("Auto-bind");
    EXPECT_EQ(turn(80), ParamIndex::amount);
    EXPECT_EQ(turn(81), ParamIndex::amount);
    touch(ParamIndex::delay_feedback);
    EXPECT_EQ(turn(82), ParamIndex::delay_feedback);
    EXPECT_EQ(bind_entries(), (Lines{"[x] Auto-bind [target : Delay Fdbk]", "Un-bind [Delay Fdbk (CC 82)]"}));

    choose_starting_with("Auto-bind");
    // Amount learned 80 and then 81, and just the later one still moves it. With the learning
    // disarmed, the turn does not bind 80 anew.
    EXPECT_EQ(turn(80), std::nullopt);
    EXPECT_EQ(turn(81), ParamIndex::amount);
    poll();
    EXPECT_EQ(static_cast<float>(control(ParamIndex::amount).get_value()),
              host.get_param(ParamIndex::amount));

    choose_starting_with("Un-bind");
    // Un-bind applies to the parameter touched last, Delay Fdbk, and so frees controller 82.
    EXPECT_EQ(turn(82), std::nullopt);
    EXPECT_EQ(bind_entries(),
              (Lines{"Auto-bind [target : Delay Fdbk]", "(Un-bind [Delay Fdbk (not binded)])"}));
}

TEST_P(MidiLearn, DeviceEntriesSelectPortsAndReportFailure) {
    EXPECT_EQ(setup_menu("device/"),
              (Lines{"Input device/None", "[x] Input device/VST MIDI In interface", "Input device/Keys",
                     "[x] Output device/None", "Output device/VST MIDI Out interface", "Output device/Synth",
                     "Output device/Lights"}));

    choose("Input device/Keys");
    choose("Output device/Lights");
    // Device numbers leave out the entries for None and the VST interface, so Keys is input 0 and
    // Lights is output 1.
    EXPECT_TRUE(devices.is_input_open(0));
    EXPECT_TRUE(devices.is_output_open(1));
    EXPECT_EQ(setup_menu("[x] Input"), Lines{"[x] Input device/Keys"});
    EXPECT_EQ(setup_menu("[x] Output"), Lines{"[x] Output device/Lights"});

    choose("Input device/None");
    EXPECT_FALSE(devices.is_input_open(0));
    EXPECT_EQ(take_boxes(), Lines{});

    devices.fail({test::FakeSystemMidi::Call::open_out});
    choose("Output device/Synth");
    EXPECT_EQ(take_boxes(), Lines{"Error: Can't change MIDI device.\n\n\nCode -1"});
    // After a failed change the output is None; it does not go back to Lights.
    EXPECT_EQ(setup_menu("/None"), (Lines{"[x] Input device/None", "[x] Output device/None"}));

    // The host closes the plug-in while the error box is still up, so the code after the box runs
    // with the plug-in already closed. Exactly one box must have appeared.
    dialogs.during_box = [this] { host.close(); };
    choose("Output device/Synth");
    EXPECT_EQ(take_boxes().size(), 1);
}

TEST_P(MidiLearn, NrpnEntrySwitchesTheNumbering) {
    const std::string entry = "Old erroneous nrpn behaviour";
    options().set_nrpn_mode(mppi::NrpnMode::compatibility);
    EXPECT_EQ(setup_menu(entry), Lines{"[x] " + entry});
    choose(entry);
    EXPECT_EQ(options().get_nrpn_mode(), mppi::NrpnMode::standard);
    EXPECT_EQ(setup_menu(entry), Lines{entry});
    choose(entry);
    EXPECT_EQ(options().get_nrpn_mode(), mppi::NrpnMode::compatibility);
}

INSTANTIATE_FOR_BOTH_SKINS(MidiLearn);

} // namespace
