/*
 * Checks how MIDI ports are listed, chosen, opened and closed, and how messages cross between them
 * and the plug-in, using fake system devices. Selector index 0 is the host and -1 is no port, so
 * selector index n means system device n - 1. Device input waits in the port until the next
 * process call, while output to a device leaves at once. Several tests make a system call fail and
 * then check which port is still selected and whether the device is still open.
 */
#include "framework/midi/mci_midi_in.h"
#include "framework/midi/midi_dev_sel_dispatcher.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/fake_system_midi.h"
#include "tests/support/midi_plugin.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace mppi;
using test::FakeSystemMidi;
using test::Lines;
using Call = FakeSystemMidi::Call;
using test::Packets;

Lines list_inputs(const MidiDevSelectorInterface& selector) {
    Lines names;
    names.reserve(selector.get_nbr_in());
    for (int i = 0; i < selector.get_nbr_in(); ++i) {
        names.push_back(selector.get_in_info(i).name);
    }
    return names;
}

class MidiDevices : public testing::Test {
protected:
    FakeSystemMidi system{{"Keys", "Pads"}, {"Desk", "Rack"}};
    // Declared after the fake system, so that the devices exist when the plug-in lists them and
    // outlive it. It is optional so that a test can destroy the plug-in early and then look at the
    // devices.
    std::optional<test::MidiPlugin> plugin{std::in_place};
    // Refers into the plug-in, so it must not be used after plugin.reset().
    MidiDevSelectorInterface& selector = plugin->selector();
};

TEST_F(MidiDevices, TheHostComesFirstAndIsTheInputWhileThereIsNoOutput) {
    EXPECT_TRUE(plugin->mgr().are_devices_ready());
    EXPECT_EQ(list_inputs(selector), (Lines{"VST MIDI In interface", "Keys", "Pads"}));
    ASSERT_EQ(selector.get_nbr_out(), 3);
    EXPECT_EQ(selector.get_out_info(0).name, "VST MIDI Out interface");
    EXPECT_EQ(selector.get_out_info(2).name, "Rack");
    EXPECT_EQ(selector.get_sel_in(), 0);
    EXPECT_EQ(selector.get_sel_out(), -1);
}

TEST_F(MidiDevices, OnlyTheChosenInputIsHeardAndOnlyAtTheNextBlock) {
    ASSERT_EQ(selector.select_in(1), 0);
    ASSERT_EQ(selector.select_in(2), 0);
    EXPECT_FALSE(system.is_input_open(0));
    plugin->recorder.verbose = true;

    // The host is not the chosen input, so this note is dropped rather than queued.
    plugin->play({{0x90, 1, 1}});
    system.play(1, {0x92, 60, 0});
    system.play(1, {0xFE});
    // The device's messages have arrived but stay queued until process().
    EXPECT_EQ(plugin->recorder.take(), Lines{});
    plugin->process();
    // A note-on with velocity 0 is reported as a note-off, while the raw line keeps status 9.
    EXPECT_EQ(plugin->recorder.take(), (Lines{"at 0", "note_off 2 60 0", "raw 2 9 60 0", "at 0"}));

    ASSERT_EQ(selector.select_in(0), 0);
    EXPECT_FALSE(system.is_input_open(1));
}

TEST_F(MidiDevices, AnInputHolds3999MessagesAndDropsTheNext) {
    selector.select_in(1);
    for (int i = 0; i < 3999; ++i) {
        system.play(0, {0xC0, 1});
    }
    // The different program number shows which message was lost: the queue keeps the old ones and
    // refuses the new one.
    system.play(0, {0xC0, 2});
    plugin->process();
    EXPECT_EQ(plugin->recorder.take(), Lines(3999, "program 0 1"));
}

// The receiver plays a new message into the port for each one it hears, so a port that drained its
// queue until empty would stay in a single block. Each block must handle only what was waiting
// when it began.
TEST_F(MidiDevices, AnInputThatKeepsUpWithTheAudioThreadDoesNotHoldItInOneBlock) {
    struct Echo final : MidiReceiverInterface {
        explicit Echo(FakeSystemMidi& devices) : system(devices) {}
        bool program_change(int /*channel*/, int /*program_word*/) override {
            // The limit of 100 ends the echo, so a port that does loop fails the test instead of
            // hanging it.
            return ++nbr_heard < 100 && system.play(0, {0xC0, 1});
        }
        FakeSystemMidi& system;
        int nbr_heard = 0;
    } echo(system);
    MidiMgr mgr;
    MidiDevSelDispatcher selection;
    mgr.init(echo, *plugin->mgr().get_owner(), selection, *plugin->mgr().get_cmd());
    MciMidiIn port(0);
    port.set_midi_mgr(mgr);
    port.init();
    ASSERT_EQ(port.open(), 0);

    system.play(0, {0xC0, 1});
    system.play(0, {0xC0, 1});
    // Two messages are waiting at first. Hearing them queues two more, which belong to the next
    // block, so the totals are 2 and then 4.
    for (const int nbr_heard : {2, 4}) {
        port.begin_block();
        EXPECT_EQ(echo.nbr_heard, nbr_heard);
    }
}

TEST_F(MidiDevices, FeedbackGoesToTheChosenOutputAtOnce) {
    ASSERT_EQ(selector.select_out(2), 0);
    plugin->mgr().bind_param_to(0, 1, 0);
    plugin->dsp_host().automate_param(0, 0.5F);
    // 0.5 * 16383 rounds to 8192 = 64 * 128 + 0, sent as CC 1 and its low half, CC 33. No
    // process() call is needed for a system device.
    EXPECT_EQ(system.take_sent(1), (Packets{{0xB0, 1, 64}, {0xB0, 33, 0}}));

    system.fail({Call::send});
    EXPECT_EQ(plugin->mgr().send_param(0, 0, 1), MidiMgr::SendResult::refused);
    EXPECT_EQ(plugin->mgr().send_param(0, 1, 1), MidiMgr::SendResult::refused);
}

TEST_F(MidiDevices, ReceivingLearningAndFeedbackAllocateNothing) {
    plugin->host.on_call = nullptr;
    selector.select_out(0);
    // Built before counting starts, because only the plug-in's own work is to be measured.
    test::HostEvents events({{0xB0, 20, 127}});

    // Both sources send in each pass, but only the chosen one may be learned: the host's CC 20 for
    // input 0, the device's CC 21 for input 1.
    for (const int input : {0, 1}) {
        selector.select_in(input);
        plugin->mgr().unbind_param(input);
        plugin->mgr().set_learn_target(input);

        const test::AllocationCounter allocations;
        system.play(0, {0xB0, 21, 127});
        events.send(plugin->host);
        // Changing the program makes the bound parameters send feedback, which brings the output
        // path into the count.
        plugin->host.set_program(1);
        plugin->process();
        EXPECT_EQ(allocations.count(), 0U);
        EXPECT_EQ(plugin->mgr().get_binding(input), (CtrlId{20 + input, 0}));
    }
}

TEST_F(MidiDevices, OpeningAnOpenPortLeavesItWorking) {
    selector.select_in(1);
    selector.select_out(1);
    EXPECT_EQ(plugin->mgr().get_port_in()->open(), 0);
    EXPECT_EQ(plugin->mgr().get_port_out()->open(), 0);
    EXPECT_TRUE(system.play(0, {0xF8}));
    EXPECT_TRUE(plugin->mgr().short_msg_1(0xF8));
}

TEST_F(MidiDevices, ADeviceThatWillNotOpenOrStartLeavesNoneChosenAndIsNotHeld) {
    for (const Call call : {Call::open_in, Call::start_in}) {
        // Each pass starts from a working input, to show that a failed choice does not fall back
        // to the previous one.
        selector.select_in(0);
        system.fail({call});
        EXPECT_EQ(selector.select_in(1), -1);
        EXPECT_EQ(selector.get_sel_in(), -1);
        EXPECT_EQ(plugin->mgr().get_port_in(), nullptr);
        // When only the start fails, the device has already been opened and must be closed again.
        EXPECT_FALSE(system.is_input_open(0));
    }
    system.fail({Call::open_out});
    EXPECT_EQ(selector.select_out(1), -1);
    EXPECT_EQ(selector.get_sel_out(), -1);
    EXPECT_FALSE(plugin->mgr().short_msg_1(0xF8));
}

TEST_F(MidiDevices, ADeviceThatWillNotCloseStaysInUse) {
    selector.select_in(1);
    selector.select_out(1);
    system.fail({Call::close_in, Call::close_out});

    // The old port has to close before another is taken. As it refuses, the choice fails and the
    // old port goes on working, in both directions.
    EXPECT_EQ(selector.select_in(2), -1);
    EXPECT_EQ(selector.select_out(-1), -1);
    EXPECT_EQ(selector.get_sel_in(), 1);
    EXPECT_EQ(selector.get_sel_out(), 1);
    system.play(0, {0xC0, 1});
    plugin->process();
    EXPECT_EQ(plugin->recorder.take(), Lines{"program 0 1"});
    EXPECT_TRUE(plugin->mgr().short_msg_1(0xF8));

    plugin.reset();
    EXPECT_FALSE(system.play(0, {0xC0, 1})) << "It would call into a plug-in that is gone";
}

TEST_F(MidiDevices, ClosingThePluginGivesItsDevicesBack) {
    selector.select_in(1);
    selector.select_out(1);
    plugin.reset();
    EXPECT_FALSE(system.is_input_open(0));
    EXPECT_FALSE(system.is_output_open(0));
}

TEST_F(MidiDevices, AClosedSelectionLeavesNoPortBehindForTheAudioThread) {
    selector.select_out(1);
    selector.close();
    plugin->play({{0x90, 60, 64}});
    plugin->process();
    EXPECT_FALSE(plugin->mgr().short_msg_1(0xF8));
    // Closing empties the list altogether, including the host's entry.
    EXPECT_EQ(selector.get_nbr_in(), 0);
    EXPECT_EQ(selector.get_sel_out(), -1);
}

TEST(MidiDeviceList, ADeviceThatDoesNotTellItsNameEndsTheListButThoseBeforeItWork) {
    FakeSystemMidi system({"Keys", FakeSystemMidi::unreadable, "Pads"}, {});
    test::MidiPlugin plugin;

    // The list is reported as incomplete, yet the entries before the unreadable device keep their
    // indices and can be opened.
    EXPECT_FALSE(plugin.mgr().are_devices_ready());
    EXPECT_EQ(list_inputs(plugin.selector()), (Lines{"VST MIDI In interface", "Keys"}));
    EXPECT_EQ(plugin.selector().select_in(1), 0);
    EXPECT_TRUE(system.is_input_open(0));
}

} // namespace
