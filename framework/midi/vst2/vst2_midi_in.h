#pragma once

#include "framework/midi/midi_in_cc_mixin.h"
#include "framework/midi/vst2/vst2_component.h"
#include "framework/vst2/abi.h"

#include <atomic>

namespace mppi {

/// The host as a MIDI input.
class Vst2MidiIn final : public MidiInCcMixin, public Vst2Component {
public:
    int open() override;
    int close() override;
    bool is_open() const { return open_; }
    void begin_block() override {}
    void end_block() override {}

    /// Audio thread. Takes the block's MIDI events while the port is open, and no other kind.
    void handle_events(const vst2::VstEvents& events);

private:
    void handle_event(const vst2::VstMidiEvent& event);

    std::atomic<bool> open_ = false;
};

} // namespace mppi
