#pragma once

#include "framework/midi/midi_out_4b_packet_mixin.h"
#include "framework/midi/system_midi.h"

namespace mppi {

/// One of the system's MIDI outputs. A message goes out at once, on the thread that sends it.
class MciMidiOut final : public MidiOut4BPacketMixin {
public:
    explicit MciMidiOut(int device) : device_(device) {}
    ~MciMidiOut() override { close(); }

    MciMidiOut(const MciMidiOut&) = delete;
    MciMidiOut& operator=(const MciMidiOut&) = delete;

    int open() override;
    int close() override;
    void begin_block() override {}
    void end_block() override {}
    bool send_packet(midi::Packet packet) override;

private:
    int device_;
    system_midi::OutHandle* handle_ = nullptr;
};

} // namespace mppi
