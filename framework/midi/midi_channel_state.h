#pragma once

#include "framework/midi/midi_ctrl_key.h"
#include "framework/midi/midi_protocol.h"
#include "framework/presets/serializable_interface.h"

#include <array>
#include <bitset>

namespace mppi {

class MidiReceiverInterface;

/// One channel of a MIDI input: its notes, pedals, RPN and NRPN selection, bend range and tuning. It turns
/// the channel's messages into events for the receiver. Notes and data bytes are 0 to 127. Audio thread only.
class MidiChannelState final : public basic::SerializableInterface {
public:
    static constexpr std::size_t record_size = 28;

    /// Attaches the channel and resets all but its pedals.
    void init(MidiReceiverInterface& receiver, int channel);
    void deinit();

    /// `detune` is in semitones.
    void note_on(int note, int velocity, float detune);
    /// A note that a pedal holds ends when a pedal moves.
    void note_off(int note, int velocity);
    void poly_pressure(int note, int value);
    void program_change(int program);
    void pitch_bend(int lsb, int msb);
    /// For every channel message, after the operation for its kind: works the pedals and passes it on raw.
    void handle_msg(int kind, int data1, int data2);
    void release_pending();

    void select_rpn_msb(int value);
    void select_rpn_lsb(int value);
    void select_nrpn_msb(int value);
    void select_nrpn_lsb(int value);
    /// The RPN or NRPN that data entry applies to: whichever kind was selected last.
    CtrlId get_selection() const;
    void data_entry_msb(int value);
    void data_entry_lsb(int value);
    /// The selected RPN's and NRPN's value; 0 for one that is not kept.
    int get_rpn_value() const;
    int get_nrpn_value() const;

    void set_bend_range(int cents, int semitones);
    /// In semitones.
    double get_bend_range() const;

    /// The record leaves out the notes, the NRPN values and which kind is selected. Reading needs an attached
    /// channel: the receiver is told the bend.
    int read(std::span<const std::uint8_t> bytes) override;
    int write(std::span<std::uint8_t> bytes) const override;
    std::size_t get_size() const override { return record_size; }

private:
    using NoteSet = std::bitset<midi::nbr_notes>;
    /// Replaces one half of a 14-bit word.
    using SetHalf = int (*)(int word, int half);

    static constexpr int nbr_kept_nrpns = 2048;
    // Semitones in the upper half, cents in the lower; the tuning's semitones count from -64.
    static constexpr int default_range_word = midi::make_word(2, 0);
    static constexpr int default_tuning_word = midi::make_word(64, 0);

    void data_entry(SetHalf set_half, int value);
    void move_pedal(bool& pedal, bool down);
    void hold_notes();

    MidiReceiverInterface* receiver_ = nullptr;
    int channel_ = -1;

    NoteSet notes_on_;
    NoteSet notes_held_;    ///< A pedal keeps these from ending
    NoteSet notes_pending_; ///< Held, and their key is already up
    bool sustain_ = false;
    bool sostenuto_ = false;

    int bank_ = 0;
    int program_word_ = 0;
    double bend_ = 0; ///< Semitones

    bool nrpn_selected_ = false;
    int rpn_number_ = 0;
    int nrpn_number_ = 0;
    int range_word_ = default_range_word;
    int tuning_word_ = default_tuning_word;
    std::array<std::uint16_t, nbr_kept_nrpns> nrpn_values_{};
};

} // namespace mppi
