/*
 * Takes messages from any thread through a queue and hands them to the host in begin_block().
 * There they are copied into one of two buffers, which change places after each delivery.
 */
#include "framework/midi/vst2/vst2_midi_out.h"

#include "framework/vst2/host_link.h"

#include <algorithm>

namespace mppi {

int Vst2MidiOut::init() {
    // Drops what was queued earlier, which would otherwise go out with the first open block.
    while (queue_.pop()) {
    }
    return MidiOut4BPacketMixin::init();
}

int Vst2MidiOut::open() {
    open_ = true;
    return 0;
}

int Vst2MidiOut::close() {
    open_ = false;
    return 0;
}

void Vst2MidiOut::begin_block() {
    if (!open_) {
        return;
    }
    clear_current();
    fill_current();
    if (get_current_events().numEvents > 0) {
        get_plugin()->send_events(get_current_events());
        // Only after a delivery: an empty block keeps the same buffer, so the one the host got
        // last stays untouched.
        swap_buffers();
    }
}

// In one piece: another thread's NRPN in the middle of this one would send its value to the wrong parameter.
bool Vst2MidiOut::send_packets(std::span<const midi::Packet> packets) {
    // False as soon as one packet of the event found no room.
    return queue_.push(packets) == packets.size();
}

void Vst2MidiOut::fill_current() {
    auto& [block, events] = buffers_[current_];
    for (vst2::VstMidiEvent& event : events) {
        const auto packet = queue_.pop();
        if (!packet) {
            return;
        }
        event = {};
        event.type = vst2::VstMidiEvent::midi_type;
        event.byteSize = sizeof event;
        std::ranges::copy(std::array{packet->status, packet->data1, packet->data2, packet->data3},
                          event.midiData);
        block.events[block.numEvents++] = &event;
    }
}

} // namespace mppi
