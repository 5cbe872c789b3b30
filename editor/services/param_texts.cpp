/*
 * Makes strings of a parameter's name, unit and value by letting the parameter print into a fixed
 * buffer that to_string() supplies.
 */
#include "editor/services/param_texts.h"

#include "framework/params/normalized_param_interface.h"

#include <array>

namespace mppi {
namespace {

// The buffer starts zeroed, so a print that writes nothing gives an empty string. The result ends
// at the first terminator, which print must leave in the buffer.
std::string to_string(const auto& print) {
    std::array<char, param_text_size> text{};
    print(text);
    return text.data();
}

} // namespace

std::string get_name_text(const NormalizedParamInterface& param) {
    return to_string([&](std::span<char> text) { param.get_name(text); });
}

std::string get_unit_text(const NormalizedParamInterface& param) {
    return to_string([&](std::span<char> text) { param.get_unit(text); });
}

std::string get_value_text(const NormalizedParamInterface& param) {
    return to_string([&](std::span<char> text) { param.get_text(text); });
}

std::string get_value_text(const NormalizedParamInterface& param, double nrm) {
    return to_string([&](std::span<char> text) { param.conv_nrm_to_str(text, static_cast<float>(nrm)); });
}

} // namespace mppi
