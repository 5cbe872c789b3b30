#include "framework/midi/system_midi.h"

#include "framework/midi/mci_midi_in.h"
#include "framework/midi/mci_midi_out.h"

#include <gtest/gtest.h>

// What the real system can show on a machine that may have no MIDI devices.
namespace {

using namespace mppi;

TEST(SystemMidi, EveryListedDeviceHasANameAndNoOtherHas) {
    const int inputs = system_midi::count_inputs();
    for (int device = 0; device <= inputs; ++device) {
        EXPECT_EQ(system_midi::get_input_name(device).has_value(), device < inputs);
    }
    const int outputs = system_midi::count_outputs();
    for (int device = 0; device <= outputs; ++device) {
        EXPECT_EQ(system_midi::get_output_name(device).has_value(), device < outputs);
    }
}

TEST(SystemMidi, APortWhoseDeviceIsMissingFailsCleanly) {
    MciMidiIn input(system_midi::count_inputs());
    EXPECT_EQ(input.open(), -1);
    EXPECT_EQ(input.close(), 0);

    MciMidiOut output(system_midi::count_outputs());
    EXPECT_EQ(output.open(), -1);
    EXPECT_FALSE(output.short_msg_1(0xFE));
    EXPECT_EQ(output.close(), 0);
}

TEST(SystemMidi, TheSystemsRefusalOfAHandleIsReported) {
    EXPECT_FALSE(system_midi::start_in(nullptr));
    EXPECT_FALSE(system_midi::stop_in(nullptr));
    EXPECT_FALSE(system_midi::close_in(nullptr));
    EXPECT_FALSE(system_midi::close_out(nullptr));
}

} // namespace
