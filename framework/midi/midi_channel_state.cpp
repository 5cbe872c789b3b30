/*
 * Tracks which notes are on, which ones a pedal holds and which wait for their release, and scales
 * raw bytes to semitones and levels for the receiver. A pedal change first ends the waiting notes,
 * then works out the held set anew. Selecting an RPN or NRPN decides where later data entry goes,
 * and the bend range and tuning set that way are read by the next pitch bend or note-on. The
 * receiver is used without a check, so init() has to come before notes, bends and read().
 */
#include "framework/midi/midi_channel_state.h"

#include "framework/midi/midi_receiver_interface.h"
#include "framework/presets/big_endian.h"

#include <algorithm>

namespace mppi {

using namespace midi;

namespace {

namespace rpn {
constexpr int bend_range = 0;
constexpr int fine_tuning = 1;
constexpr int coarse_tuning = 2;
constexpr int reset = max_14_bit;
} // namespace rpn

/// Byte offsets in the record.
namespace field {
constexpr std::size_t version = 0;
constexpr std::size_t channel = 4;
constexpr std::size_t program_word = 8;
constexpr std::size_t bank = 12;
constexpr std::size_t sustain = 14;
constexpr std::size_t sostenuto = 15;
constexpr std::size_t rpn_number = 16;
constexpr std::size_t nrpn_number = 18;
constexpr std::size_t tuning_word = 20;
constexpr std::size_t range_word = 22;
constexpr std::size_t bend = 24;
} // namespace field

constexpr std::uint32_t empty_record_version = 0;
constexpr std::uint32_t record_version = 1;

constexpr int centre_7_bit = 64;
constexpr int centre_14_bit = make_word(centre_7_bit, 0);

int with_msb(int word, int msb) {
    return make_word(msb, lsb_of(word));
}

int with_lsb(int word, int lsb) {
    return make_word(msb_of(word), lsb);
}

// Halves of 2 and 50 give 2.5.
double to_semitones(int word) {
    return msb_of(word) + lsb_of(word) * 0.01;
}

/// A velocity or a pressure.
float to_level(int value) {
    // 64 gives 1.0 and 127 gives about 1.98, so a level can exceed 1.
    return static_cast<float>(value) / centre_7_bit;
}

int load_14_bit(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // The field is read as signed, so a stored -1 becomes 0 and anything above 16383 becomes
    // 16383.
    return std::clamp<int>(basic::load_big_endian<std::int16_t>(bytes, offset), 0, max_14_bit);
}

} // namespace

void MidiChannelState::init(MidiReceiverInterface& receiver, int channel) {
    MidiChannelState fresh;
    fresh.receiver_ = &receiver;
    fresh.channel_ = channel;
    fresh.sustain_ = sustain_;
    fresh.sostenuto_ = sostenuto_;
    *this = fresh;
    // The pedals were carried over but the held set was not. Sustain holds every note again, while
    // sostenuto alone holds none, because no note is on yet.
    hold_notes();
}

void MidiChannelState::deinit() {
    receiver_ = nullptr;
    channel_ = -1;
}

void MidiChannelState::note_on(int note, int velocity, float detune) {
    notes_on_[note] = true;
    // A key struck again is no longer waiting for its release, so the next pedal move does not end
    // it.
    notes_pending_[note] = false;
    // The default tuning gives 0. Halves of 65 and 50 give 1.5, so note 60 sounds at 61.5 before
    // the detune.
    const double tuning = to_semitones(tuning_word_) - centre_7_bit;
    receiver_->note_on(channel_, note, static_cast<float>(note + tuning + detune), 0, to_level(velocity),
                       true);
}

void MidiChannelState::note_off(int note, int velocity) {
    if (notes_held_[note]) {
        // The note stays in notes_on_, because release_pending() ends only notes that are in both
        // sets.
        notes_pending_[note] = true;
        return;
    }
    notes_on_[note] = false;
    receiver_->note_off(channel_, note, to_level(velocity));
}

void MidiChannelState::poly_pressure(int note, int value) {
    receiver_->poly_pressure(channel_, note, to_level(value));
}

void MidiChannelState::program_change(int program) {
    program_word_ = make_word(bank_, program);
    receiver_->program_change(channel_, program_word_);
}

void MidiChannelState::pitch_bend(int lsb, int msb) {
    // With a range of 2 semitones, the word 12288 gives (12288 - 8192) * 2 / 8192 = 1 semitone,
    // and the word 0 gives -2.
    bend_ = (make_word(msb, lsb) - centre_14_bit) * (get_bend_range() / centre_14_bit);
    receiver_->pitch_bend(channel_, static_cast<float>(bend_));
}

void MidiChannelState::handle_msg(int kind, int data1, int data2) {
    if (kind == kind::control_change && (data1 == cc::sustain || data1 == cc::sostenuto)) {
        // Values from 64 up mean that the pedal is down.
        move_pedal(data1 == cc::sustain ? sustain_ : sostenuto_, data2 >= centre_7_bit);
    }
    receiver_->channel_msg(channel_, kind, data1, data2);
}

void MidiChannelState::move_pedal(bool& pedal, bool down) {
    // A pedal that sends many values counts as moved only when it crosses the middle: 70 followed
    // by 90 changes nothing and ends no note.
    if (pedal != down) {
        pedal = down;
        // Must come before hold_notes(), or pressing sostenuto would capture notes whose keys are
        // already up.
        release_pending();
        hold_notes();
    }
}

void MidiChannelState::release_pending() {
    // While sustain is down, a note-off for a silent key marks it as pending too, so the set is
    // cut down to the notes that are on.
    const NoteSet ending = notes_pending_ & notes_on_;
    notes_pending_.reset();
    notes_on_ &= ~ending;
    for (int note = 0; note < nbr_notes; ++note) {
        if (ending[note]) {
            // The velocity of the earlier note-off was not kept; 1 is the level that to_level()
            // gives for 64.
            receiver_->note_off(channel_, note, 1);
        }
    }
}

void MidiChannelState::hold_notes() {
    // Sustain also holds notes that start later, whereas sostenuto holds just those that are on at
    // this moment. Sustain wins when both are down.
    if (sustain_) {
        notes_held_.set();
    } else {
        notes_held_ = sostenuto_ ? notes_on_ : NoteSet();
    }
}

void MidiChannelState::select_rpn_msb(int value) {
    rpn_number_ = with_msb(rpn_number_, value);
    nrpn_selected_ = false;
}

void MidiChannelState::select_rpn_lsb(int value) {
    rpn_number_ = with_lsb(rpn_number_, value);
    nrpn_selected_ = false;
}

void MidiChannelState::select_nrpn_msb(int value) {
    nrpn_number_ = with_msb(nrpn_number_, value);
    nrpn_selected_ = true;
}

void MidiChannelState::select_nrpn_lsb(int value) {
    nrpn_number_ = with_lsb(nrpn_number_, value);
    nrpn_selected_ = true;
}

CtrlId MidiChannelState::get_selection() const {
    return nrpn_selected_ ? CtrlId{CtrlId::nrpn, nrpn_number_} : CtrlId{CtrlId::rpn, rpn_number_};
}

void MidiChannelState::data_entry_msb(int value) {
    if (get_selection() == CtrlId{CtrlId::rpn, rpn::coarse_tuning}) {
        // Replaces the whole word, so the cents go to 0, whereas fine tuning changes one half at a
        // time.
        tuning_word_ = make_word(value, 0);
    } else {
        data_entry(with_msb, value);
    }
}

void MidiChannelState::data_entry_lsb(int value) {
    data_entry(with_lsb, value);
}

void MidiChannelState::data_entry(SetHalf set_half, int value) {
    if (nrpn_selected_) {
        if (nrpn_number_ < nbr_kept_nrpns) {
            // The half that is not being set comes from the stored value: 130 is the halves 1 and
            // 2, and an upper half of 3 turns it into 3 * 128 + 2 = 386. Numbers from 2048 up are
            // ignored.
            nrpn_values_[nrpn_number_] = static_cast<std::uint16_t>(set_half(get_nrpn_value(), value));
        }
    } else if (rpn_number_ == rpn::bend_range) {
        range_word_ = set_half(range_word_, value);
    } else if (rpn_number_ == rpn::fine_tuning) {
        tuning_word_ = set_half(tuning_word_, value);
    } else if (rpn_number_ == rpn::reset) {
        // Any data entry restores both words here, and its value is not used. The selection then
        // moves to RPN 0, the bend range.
        range_word_ = default_range_word;
        tuning_word_ = default_tuning_word;
        rpn_number_ = 0;
    }
}

int MidiChannelState::get_rpn_value() const {
    switch (rpn_number_) {
    case rpn::bend_range:
        return range_word_;
    case rpn::fine_tuning:
        return tuning_word_;
    case rpn::coarse_tuning:
        return msb_of(tuning_word_);
    default:
        return 0;
    }
}

int MidiChannelState::get_nrpn_value() const {
    return nrpn_number_ < nbr_kept_nrpns ? nrpn_values_[nrpn_number_] : 0;
}

void MidiChannelState::set_bend_range(int cents, int semitones) {
    // Takes effect with the next pitch_bend(); the present bend is neither rescaled nor sent
    // again.
    range_word_ = make_word(semitones, cents);
}

double MidiChannelState::get_bend_range() const {
    return to_semitones(range_word_);
}

int MidiChannelState::read(std::span<const std::uint8_t> bytes) {
    using basic::load_big_endian;
    // This one check covers all the fixed offsets below, as the last field ends at 24 + 4 = 28
    // bytes.
    if (bytes.size() < record_size) {
        return refused;
    }
    // Version 0 leaves the state as it is and counts as success. Every other version is read with
    // the layout below.
    if (load_big_endian<std::uint32_t>(bytes, field::version) == empty_record_version) {
        return 0;
    }
    // The record's channel number is not read back, so the state stays on the channel given to
    // init().
    program_word_ = load_big_endian<std::int32_t>(bytes, field::program_word);
    bank_ = load_14_bit(bytes, field::bank);
    sustain_ = bytes[field::sustain] != 0;
    sostenuto_ = bytes[field::sostenuto] != 0;
    rpn_number_ = load_14_bit(bytes, field::rpn_number);
    nrpn_number_ = load_14_bit(bytes, field::nrpn_number);
    tuning_word_ = load_big_endian<std::int16_t>(bytes, field::tuning_word);
    range_word_ = load_14_bit(bytes, field::range_word);
    bend_ = load_big_endian<float>(bytes, field::bend);

    // The held set is not in the record and has to follow the pedals just read.
    hold_notes();
    receiver_->pitch_bend(channel_, static_cast<float>(bend_));
    return 0;
}

int MidiChannelState::write(std::span<std::uint8_t> bytes) const {
    using basic::store_big_endian;
    if (bytes.size() < record_size) {
        return refused;
    }
    store_big_endian<std::uint32_t>(bytes, field::version, record_version);
    store_big_endian<std::int32_t>(bytes, field::channel, channel_);
    store_big_endian<std::int32_t>(bytes, field::program_word, program_word_);
    // A 14-bit word is at most 16383, so it fits a signed 16-bit field.
    store_big_endian<std::int16_t>(bytes, field::bank, bank_);
    store_big_endian<std::uint8_t>(bytes, field::sustain, sustain_);
    store_big_endian<std::uint8_t>(bytes, field::sostenuto, sostenuto_);
    store_big_endian<std::int16_t>(bytes, field::rpn_number, rpn_number_);
    store_big_endian<std::int16_t>(bytes, field::nrpn_number, nrpn_number_);
    store_big_endian<std::int16_t>(bytes, field::tuning_word, tuning_word_);
    store_big_endian<std::int16_t>(bytes, field::range_word, range_word_);
    store_big_endian<float>(bytes, field::bend, bend_);
    return 0;
}

} // namespace mppi
