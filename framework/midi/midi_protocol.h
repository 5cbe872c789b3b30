#pragma once

#include <cstdint>

/// The numbers of the MIDI protocol that the layer uses.
namespace mppi::midi {

inline constexpr int nbr_channels = 16;
inline constexpr int nbr_notes = 128;
inline constexpr int max_7_bit = 0x7F;
inline constexpr int max_14_bit = 0x3FFF;

/// The upper four bits of a status byte.
namespace kind {
inline constexpr int note_off = 0x8;
inline constexpr int note_on = 0x9;
inline constexpr int poly_pressure = 0xA;
inline constexpr int control_change = 0xB;
inline constexpr int program_change = 0xC;
inline constexpr int pitch_bend = 0xE;
inline constexpr int system = 0xF;
} // namespace kind

/// Controller numbers.
namespace cc {
inline constexpr int bank_msb = 0;
inline constexpr int data_entry_msb = 6;
inline constexpr int bank_lsb = 32;
inline constexpr int data_entry_lsb = 38;
inline constexpr int sustain = 64;
inline constexpr int sostenuto = 66;
inline constexpr int nrpn_lsb = 98;
inline constexpr int nrpn_msb = 99;
inline constexpr int rpn_lsb = 100;
inline constexpr int rpn_msb = 101;
/// Each controller below this number has a second one, this much higher, for its lower seven bits.
inline constexpr int lsb_offset = 32;
} // namespace cc

// A 14-bit word travels as two 7-bit halves.
constexpr int msb_of(int word) {
    return word >> 7;
}

constexpr int lsb_of(int word) {
    return word & max_7_bit;
}

constexpr int make_word(int msb, int lsb) {
    return msb * 128 + lsb;
}

/// A short message, padded with zeros.
struct Packet {
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    std::uint8_t data3 = 0;

    bool operator==(const Packet&) const = default;
};

} // namespace mppi::midi
