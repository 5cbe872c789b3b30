#pragma once

namespace mppi {

/// Takes MIDI channel events: a DSP acts on them, an output port sends them. Channels are 0 to 15, and a
/// velocity or pressure of 1 is MIDI's 64. An event answers true when an output sent it; the defaults do
/// nothing.
class MidiReceiverInterface {
public:
    virtual ~MidiReceiverInterface() = default;

    /// Where the events that follow lie in the current block.
    virtual void set_timestamp(int /*frames*/) {}

    /// `pitch` is in semitones: the note with its detune and the channel's tuning. The input ports always
    /// pass 0 for `reserved` and true for `trigger`.
    virtual bool note_on(int /*channel*/, int /*note*/, float /*pitch*/, float /*reserved*/,
                         float /*velocity*/, bool /*trigger*/) {
        return false;
    }
    virtual bool note_off(int /*channel*/, int /*note*/, float /*velocity*/) { return false; }
    virtual bool poly_pressure(int /*channel*/, int /*note*/, float /*pressure*/) { return false; }
    virtual bool pitch_bend(int /*channel*/, float /*semitones*/) { return false; }
    /// `program_word` is bank * 128 + program.
    virtual bool program_change(int /*channel*/, int /*program_word*/) { return false; }

    /// Number and value have 14 bits each.
    virtual bool rpn(int /*channel*/, int /*number*/, int /*value*/) { return false; }
    virtual bool nrpn(int /*channel*/, int /*number*/, int /*value*/) { return false; }
    virtual bool control_change(int /*channel*/, int /*controller*/, int /*value*/) { return false; }

    /// Every channel message as it came, after the event above that it stands for. `kind` is the upper four
    /// bits of its status byte.
    virtual bool channel_msg(int /*channel*/, int /*kind*/, int /*data1*/, int /*data2*/) { return false; }
    virtual bool short_msg_1(int /*status*/) { return false; }
    virtual bool short_msg_3(int /*status*/, int /*data1*/, int /*data2*/) { return false; }

    /// Spare: no port produces or sends them.
    virtual bool extra_event_1() { return false; }
    virtual bool extra_event_2() { return false; }
};

} // namespace mppi
