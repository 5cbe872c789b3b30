/*
 * Opens the system output on first demand, passes packets straight to it, and keeps the handle
 * when closing fails, so that close() can be called again.
 */
#include "framework/midi/mci_midi_out.h"

namespace mppi {

int MciMidiOut::open() {
    if (handle_ == nullptr) {
        handle_ = system_midi::open_out(device_);
    }
    return handle_ != nullptr ? 0 : -1;
}

int MciMidiOut::close() {
    if (handle_ != nullptr && !system_midi::close_out(handle_)) {
        return -1;
    }
    handle_ = nullptr;
    return 0;
}

bool MciMidiOut::send_packet(midi::Packet packet) {
    return system_midi::send_short_message(handle_, packet);
}

} // namespace mppi
