#pragma once

#include "foundation/lock_free_ring_fifo.h"
#include "framework/midi/midi_out_4b_packet_mixin.h"
#include "framework/midi/vst2/vst2_component.h"
#include "framework/vst2/abi.h"

#include <array>
#include <atomic>

namespace mppi {

/// The host as a MIDI output. Any thread queues messages, also while the port is closed; the audio thread
/// hands them to the host at the start of a block.
class Vst2MidiOut final : public MidiOut4BPacketMixin, public Vst2Component {
public:
    /// Messages to a block; more are dropped.
    static constexpr int capacity = 1024;

    int init() override;
    int open() override;
    int close() override;
    void begin_block() override;
    void end_block() override {}
    bool send_packet(midi::Packet packet) override { return queue_.push(packet); }

private:
    /// What the host is given. It may read on after the call, so two take turns.
    struct Buffer {
        vst2::VstEventBlock<capacity> block{};
        std::array<vst2::VstMidiEvent, capacity> events{};
    };

    bool send_packets(std::span<const midi::Packet> packets) override;
    void fill_current();
    void clear_current() { buffers_[current_].block.numEvents = 0; }
    void swap_buffers() { current_ = 1 - current_; }
    const vst2::VstEventBlock<capacity>& get_current_events() const { return buffers_[current_].block; }

    qrv::mem::LockFreeRingFifo<midi::Packet> queue_{capacity + 1};
    std::atomic<bool> open_ = false;
    // Audio thread only.
    std::array<Buffer, 2> buffers_;
    int current_ = 0;
};

} // namespace mppi
