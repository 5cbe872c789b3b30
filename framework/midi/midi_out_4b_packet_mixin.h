#pragma once

#include "framework/midi/midi_dev_interface.h"
#include "framework/midi/midi_protocol.h"

#include <span>

namespace mppi {

/// The half of an output port that turns events into short messages. Notes, pressure, bend and
/// control_change() are not sent; a controller goes out through channel_msg().
class MidiOut4BPacketMixin : public MidiOutInterface {
public:
    bool program_change(int channel, int program_word) override;
    bool rpn(int channel, int number, int value) override;
    bool nrpn(int channel, int number, int value) override;
    bool channel_msg(int channel, int kind, int data1, int data2) override;
    bool short_msg_1(int status) override;
    bool short_msg_3(int status, int data1, int data2) override;

    /// True when the port sent it.
    virtual bool send_packet(midi::Packet packet) = 0;

protected:
    /// The messages of one event; a failure does not stop the rest. A port that can keep other threads'
    /// messages from coming in between overrides this.
    virtual bool send_packets(std::span<const midi::Packet> packets);

private:
    bool send_numbered(int channel, int msb_controller, int lsb_controller, int number, int value);
};

} // namespace mppi
