#pragma once

#include "framework/midi/midi_in_chn.h"

namespace mppi {

/// The decoder of an input port: turns messages into the receiver's events, and controllers into the values
/// of the parameters that they are bound to. Audio thread only.
class MidiInCcMixin : public MidiInChn {
protected:
    /// Takes any bytes; system messages are ignored. `detune`, in semitones, applies to a note-on.
    void dispatch(midi::Packet packet, float detune);

private:
    void handle_cc(int channel, int controller, int value);
    void select_number(MidiChannelState& state, int controller, int value);
    void report_data_entry(int channel);
    void receive_ctrl(CtrlKey key, int value14);
};

} // namespace mppi
