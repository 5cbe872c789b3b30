#pragma once

#include "framework/midi/midi_channel_state.h"
#include "framework/midi/midi_dev_interface.h"

#include <array>

namespace mppi {

/// The half of an input port that holds its sixteen channels.
class MidiInChn : public MidiInInterface {
public:
    int init() override;
    void deinit() override;

    void set_bend_range(float semitones) override;
    double get_bend_range(int channel) const override { return channels_[channel].get_bend_range(); }
    MidiChannelState& use_channel(int channel) { return channels_[channel]; }

    /// Four zero bytes, then each channel's record.
    int read(std::span<const std::uint8_t> bytes) override;
    int write(std::span<std::uint8_t> bytes) const override;
    std::size_t get_size() const override { return record_offset(midi::nbr_channels); }

private:
    static constexpr std::size_t record_offset(int channel) {
        return sizeof(std::uint32_t) + channel * MidiChannelState::record_size;
    }

    std::array<MidiChannelState, midi::nbr_channels> channels_;
};

} // namespace mppi
