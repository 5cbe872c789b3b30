/*
 * Checks how one channel's state is saved to a 28-byte record and restored. The fixture ties the
 * state to a recorder as channel 5; the tests read a record, write it back, and compare bytes or
 * the events that follow.
 */
#include "framework/midi/midi_channel_state.h"

#include "tests/support/midi_recorder.h"

#include <gtest/gtest.h>

namespace {

using Record = std::array<std::uint8_t, mppi::MidiChannelState::record_size>;
using test::Lines;

class MidiChannelRecord : public testing::Test {
protected:
    MidiChannelRecord() { state.init(recorder, 5); }

    Record written() const {
        Record record{};
        EXPECT_EQ(state.write(record), 0);
        return record;
    }

    test::MidiRecorder recorder;
    mppi::MidiChannelState state;
};

// Version, channel, program word, bank, the two pedals, RPN, NRPN, tuning, bend range, bend.
constexpr Record stored = {0, 0, 0, 1, 0, 0, 0,  5,  0, 0,  1,    2,    0, 3,
                           1, 0, 0, 4, 1, 5, 33, 50, 6, 25, 0xBF, 0xC0, 0, 0};

TEST_F(MidiChannelRecord, RestoresAChannelThatPlaysOnAsItWasStored) {
    ASSERT_EQ(state.read(stored), 0);
    EXPECT_EQ(written(), stored);
    // Bytes 22 and 23 hold 0x0619 = 1561 = 12 * 128 + 25, so 12 semitones and 25 cents.
    EXPECT_DOUBLE_EQ(state.get_bend_range(), 12.25);

    state.program_change(7);
    state.note_on(60, 64, 0);
    state.note_off(60, 64);
    // Bank 3 gives 3 * 128 + 7 = 391, and tuning 0x2132 = 66 * 128 + 50 raises the note by 2.5. No
    // note_off appears because the stored sustain pedal is down.
    EXPECT_EQ(recorder.take(), (Lines{"bend 5 -1.5", "program 5 391", "note_on 5 60 62.5 1"}));
}

TEST_F(MidiChannelRecord, OutOfRangeFieldsAreClampedAndTheChannelIsKept) {
    Record wild = stored;
    Record expected = stored;
    wild[7] = 9;
    wild[12] = 0x80;
    // 0x8003 is negative as a signed 16-bit bank, hence 0.
    expected[13] = 0;
    wild[22] = 0x7F;
    expected[22] = 0x3F;
    expected[23] = 0xFF;

    ASSERT_EQ(state.read(wild), 0);
    EXPECT_EQ(written(), expected);
}

TEST_F(MidiChannelRecord, AnEmptyOrShortRecordChangesNothing) {
    const Record before = written();
    Record empty = stored;
    // A zero version word marks an empty record, which is accepted but ignored.
    empty[3] = 0;

    EXPECT_EQ(state.read(empty), 0);
    EXPECT_EQ(state.read(std::span(stored).first(27)), -1);
    EXPECT_EQ(state.write(std::span(empty).first(27)), -1);
    EXPECT_EQ(written(), before);
    EXPECT_EQ(recorder.take(), Lines{});
}

} // namespace
