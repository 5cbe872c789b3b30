#include "framework/midi/mci_midi_in.h"

namespace mppi {

MciMidiIn::MciMidiIn(int device, std::size_t capacity) : device_(device), queue_(capacity) {}

MciMidiIn::~MciMidiIn() {
    if (close() != 0) {
        // The device stays open, but it must not call a port that is gone.
        system_midi::stop_in(handle_);
    }
}

int MciMidiIn::open() {
    if (close() != 0) {
        return -1;
    }
    handle_ = system_midi::open_in(device_, *this);
    if (handle_ != nullptr && system_midi::start_in(handle_)) {
        return 0;
    }
    // A device that is open but would not start must not stay barred to other programs.
    close();
    return -1;
}

int MciMidiIn::close() {
    if (handle_ != nullptr && !system_midi::close_in(handle_)) {
        return -1;
    }
    handle_ = nullptr;
    return 0;
}

void MciMidiIn::begin_block() {
    extra_hook(0);
    // Only what is there now: a sender that keeps up, such as a MIDI loop, would never let the block start.
    for (std::size_t left = queue_.size(); left > 0; --left) {
        if (const auto event = queue_.pop()) {
            use_receiver().set_timestamp(0);
            dispatch(event->packet, 0);
        }
    }
}

void MciMidiIn::short_message_arrived(midi::Packet packet, std::uint32_t milliseconds_since_start) {
    queue_.push({packet, milliseconds_since_start});
}

} // namespace mppi
