/*
 * Applies set-up, bend range and stored state to all sixteen channels alike. The stored form is a
 * header followed by one record for each channel, and both directions check the whole size before
 * they touch anything.
 */
#include "framework/midi/midi_in_chn.h"

#include "framework/presets/big_endian.h"

#include <cmath>

namespace mppi {

int MidiInChn::init() {
    for (int channel = 0; channel < midi::nbr_channels; ++channel) {
        channels_[channel].init(use_receiver(), channel);
    }
    return 0;
}

void MidiInChn::deinit() {
    for (MidiChannelState& channel : channels_) {
        channel.deinit();
    }
}

void MidiInChn::set_bend_range(float semitones) {
    // A range of 2.5 becomes 2 semitones and 50 cents; a fraction of a cent is dropped.
    const float whole = std::floor(semitones);
    const int cents = static_cast<int>((semitones - whole) * 100);
    for (MidiChannelState& channel : channels_) {
        channel.set_bend_range(cents, static_cast<int>(whole) & midi::max_7_bit);
    }
}

int MidiInChn::read(std::span<const std::uint8_t> bytes) {
    // Checked before the loop, so that a short buffer leaves each channel as it was. The header is
    // skipped without being looked at.
    if (bytes.size() < get_size()) {
        return refused;
    }
    for (int channel = 0; channel < midi::nbr_channels; ++channel) {
        channels_[channel].read(bytes.subspan(record_offset(channel)));
    }
    return 0;
}

int MidiInChn::write(std::span<std::uint8_t> bytes) const {
    if (bytes.size() < get_size()) {
        return refused;
    }
    basic::store_big_endian<std::uint32_t>(bytes, 0, 0);
    for (int channel = 0; channel < midi::nbr_channels; ++channel) {
        channels_[channel].write(bytes.subspan(record_offset(channel)));
    }
    return 0;
}

} // namespace mppi
