#pragma once

#include "foundation/lock_free_ring_fifo.h"
#include "framework/midi/midi_in_cc_mixin.h"
#include "framework/midi/system_midi.h"

#include <cstddef>
#include <cstdint>

namespace mppi {

/// One of the system's MIDI inputs. Messages arrive on the system's thread and wait for the next block; those
/// that find the queue full are dropped.
class MciMidiIn final : public MidiInCcMixin, private system_midi::Listener {
public:
    static constexpr std::size_t default_capacity = 4000;

    explicit MciMidiIn(int device, std::size_t capacity = default_capacity);
    ~MciMidiIn() override;

    /// An open port is closed first.
    int open() override;
    int close() override;
    void begin_block() override;
    void end_block() override {}

private:
    struct Event {
        midi::Packet packet;
        std::uint32_t timestamp = 0; ///< Milliseconds since open()
    };

    void short_message_arrived(midi::Packet packet, std::uint32_t milliseconds_since_start) override;

    int device_;
    qrv::mem::LockFreeRingFifo<Event> queue_;
    system_midi::InHandle* handle_ = nullptr;
};

} // namespace mppi
