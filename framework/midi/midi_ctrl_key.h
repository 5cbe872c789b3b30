#pragma once

#include "framework/midi/midi_protocol.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mppi {

/// Names one control change, RPN or NRPN, on whichever channel: type * 65536 + number.
enum class CtrlKey : std::int32_t {};

/// The two halves of a key.
struct CtrlId {
    // The controllers that select an RPN or NRPN cannot be bound, so their numbers are free for this.
    static constexpr int nrpn = midi::cc::nrpn_msb;
    static constexpr int rpn = midi::cc::rpn_msb;

    int type = 0;   ///< `nrpn`, `rpn`, or the number of a control change
    int number = 0; ///< Of the RPN or NRPN; 0 for a control change

    bool operator==(const CtrlId&) const = default;
};

constexpr CtrlKey make_ctrl_key(int type, int number = 0) {
    const bool is_numbered = type == CtrlId::nrpn || type == CtrlId::rpn;
    return CtrlKey{(type << 16) + (is_numbered ? number : 0)};
}

constexpr CtrlId split_ctrl_key(CtrlKey key) {
    const auto bits = static_cast<std::int32_t>(key);
    return {bits >> 16, bits & midi::max_14_bit};
}

/// For menus: "CC 7", "RPN 1", "NRPN 300".
std::string build_ctrl_label(CtrlKey key);

// The two sides of a binding in a settings file, as in "id_3 = cc_7".

std::string build_param_key_name(int param);
std::string build_ctrl_key_name(CtrlId ctrl);

inline constexpr int midi_name_bad_prefix = -1;
inline constexpr int midi_name_bad_number = -2;

/// Both ignore case and return 0 or one of the two codes above. A number beyond its range is a bad one.
int parse_param_name(std::string_view text, int& param);
int parse_ctrl_name(std::string_view text, CtrlId& ctrl);

} // namespace mppi
