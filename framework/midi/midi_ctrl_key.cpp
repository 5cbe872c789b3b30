/*
 * Turns controllers and parameters into text for menus and settings files, and parses the settings
 * names back. Both directions share one table of the types that carry a number of their own; a
 * type that is not in it is treated as a plain control change.
 */
#include "framework/midi/midi_ctrl_key.h"

#include "foundation/txt/string_utils.h"

#include <cstdlib>
#include <limits>

namespace mppi {

namespace {

constexpr std::string_view param_prefix = "id_";
constexpr std::string_view cc_prefix = "cc_";
constexpr std::string_view cc_label = "CC ";

/// How the controllers that have a number besides their type are written.
struct NumberedType {
    int type;
    std::string_view prefix;
    std::string_view label;
};

constexpr NumberedType numbered_types[] = {{CtrlId::rpn, "rpn_", "RPN "}, {CtrlId::nrpn, "nrpn_", "NRPN "}};

std::string join(std::string_view head, int number) {
    return std::string(head) + std::to_string(number);
}

// `head` picks the column of the table: RPN 5 becomes "RPN 5" through the label and "rpn_5"
// through the prefix. A control change is numbered by its type.
std::string write_ctrl(CtrlId ctrl, std::string_view cc_head, std::string_view NumberedType::*head) {
    for (const NumberedType& numbered : numbered_types) {
        if (ctrl.type == numbered.type) {
            return join(numbered.*head, ctrl.number);
        }
    }
    return join(cc_head, ctrl.type);
}

/// White space and a sign may precede the digits, and anything may follow them.
int parse_prefixed_number(std::string_view text, std::string_view prefix, int max, int& number) {
    // substr() clips at the end of the text, so a text shorter than the prefix is no error here.
    if (!qrv::txt::equal_nocase(text.substr(0, prefix.size()), prefix)) {
        return midi_name_bad_prefix;
    }
    // strtoll() needs a terminating null, which a string_view does not promise.
    const std::string digits(text.substr(prefix.size()));
    char* end = nullptr;
    const long long value = std::strtoll(digits.c_str(), &end, 10);
    // An unmoved `end` means that there were no digits. On overflow strtoll() returns its largest
    // or smallest value, which these limits reject as well. `number` is then left unchanged.
    if (end == digits.c_str() || value < 0 || value > max) {
        return midi_name_bad_number;
    }
    number = static_cast<int>(value);
    return 0;
}

} // namespace

std::string build_ctrl_label(CtrlKey key) {
    return write_ctrl(split_ctrl_key(key), cc_label, &NumberedType::label);
}

std::string build_param_key_name(int param) {
    return join(param_prefix, param);
}

std::string build_ctrl_key_name(CtrlId ctrl) {
    return write_ctrl(ctrl, cc_prefix, &NumberedType::prefix);
}

int parse_param_name(std::string_view text, int& param) {
    return parse_prefixed_number(text, param_prefix, std::numeric_limits<int>::max(), param);
}

int parse_ctrl_name(std::string_view text, CtrlId& ctrl) {
    ctrl = {};
    for (const NumberedType& numbered : numbered_types) {
        const int result = parse_prefixed_number(text, numbered.prefix, midi::max_14_bit, ctrl.number);
        // A matching prefix settles the type, so "rpn_99999" is a bad number and is not tried as a
        // control change.
        if (result != midi_name_bad_prefix) {
            ctrl.type = numbered.type;
            return result;
        }
    }
    // So "cc_99" is NRPN 0 and "cc_101" is RPN 0, which stored files may rely on.
    return parse_prefixed_number(text, cc_prefix, midi::max_7_bit, ctrl.type);
}

} // namespace mppi
