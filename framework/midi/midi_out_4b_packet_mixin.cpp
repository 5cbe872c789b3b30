/*
 * Turns receiver events into packets of four bytes and hands them to send_packet() one by one.
 * Bank changes and numbered parameters need several packets, whose order matters because the
 * receiving side keeps the selection between them. The NRPN option is read for each event, so a
 * new mode applies from the next one.
 */
#include "framework/midi/midi_out_4b_packet_mixin.h"

#include "framework/midi/midi_mgr.h"

#include <array>
#include <utility>

namespace mppi {

using namespace midi;

namespace {

Packet make_packet(int status, int data1, int data2) {
    return {static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(data1),
            static_cast<std::uint8_t>(data2), 0};
}

Packet channel_packet(int channel, int kind, int data1, int data2) {
    // Kind 11 on channel 2 gives status 178. The channel must be from 0 to 15, or it would spill
    // into the kind.
    return make_packet(kind * nbr_channels + channel, data1, data2);
}

Packet cc_packet(int channel, int controller, int value) {
    return channel_packet(channel, kind::control_change, controller, value);
}

} // namespace

bool MidiOut4BPacketMixin::program_change(int channel, int program_word) {
    // The bank's lower half goes out as controller 0, against the convention; peers may rely on it.
    const int bank = msb_of(program_word);
    // The bank comes first, as it takes effect with the program change that follows. For bank 130
    // and program 5, the word is 16645 and the values sent are 2, 1 and 5.
    return send_packets(std::array{
        cc_packet(channel, cc::bank_msb, lsb_of(bank)),
        cc_packet(channel, cc::bank_lsb, msb_of(bank) & max_7_bit),
        channel_packet(channel, kind::program_change, lsb_of(program_word), 0),
    });
}

bool MidiOut4BPacketMixin::rpn(int channel, int number, int value) {
    return send_numbered(channel, cc::rpn_msb, cc::rpn_lsb, number, value);
}

bool MidiOut4BPacketMixin::nrpn(int channel, int number, int value) {
    return send_numbered(channel, cc::nrpn_msb, cc::nrpn_lsb, number, value);
}

bool MidiOut4BPacketMixin::channel_msg(int channel, int kind, int data1, int data2) {
    return send_packet(channel_packet(channel, kind, data1, data2));
}

bool MidiOut4BPacketMixin::short_msg_1(int status) {
    // The packet has a fixed size, so the unused data bytes are filled with zeros.
    return send_packet(make_packet(status, 0, 0));
}

bool MidiOut4BPacketMixin::short_msg_3(int status, int data1, int data2) {
    return send_packet(make_packet(status, data1, data2));
}

bool MidiOut4BPacketMixin::send_packets(std::span<const Packet> packets) {
    bool all_sent = true;
    for (const Packet packet : packets) {
        // The call stands before the &&, so that the remaining packets are still sent after one is
        // refused.
        all_sent = send_packet(packet) && all_sent;
    }
    return all_sent;
}

bool MidiOut4BPacketMixin::send_numbered(int channel, int msb_controller, int lsb_controller, int number,
                                         int value) {
    // The decoder of the input port follows the same option, so both directions agree on the
    // halves.
    if (use_midi_mgr().use_options().get_nrpn_mode() == NrpnMode::compatibility) {
        std::swap(msb_controller, lsb_controller);
    }
    // The number must precede the value, since data entry applies to the number selected last.
    // Number 300 with value 8200 sends 2, 44, 64 and 8.
    return send_packets(std::array{
        cc_packet(channel, msb_controller, msb_of(number)),
        cc_packet(channel, lsb_controller, lsb_of(number)),
        cc_packet(channel, cc::data_entry_msb, msb_of(value)),
        cc_packet(channel, cc::data_entry_lsb, lsb_of(value)),
    });
}

} // namespace mppi
