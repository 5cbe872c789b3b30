#pragma once

#include <cstddef>
#include <string>

// A parameter's texts as the editor shows them.
namespace mppi {

class NormalizedParamInterface;

/// With the terminator; longer texts are cut.
inline constexpr std::size_t param_text_size = 128;

std::string get_name_text(const NormalizedParamInterface& param);
std::string get_unit_text(const NormalizedParamInterface& param);
/// Of the parameter's own value.
std::string get_value_text(const NormalizedParamInterface& param);
/// Of a control's value.
std::string get_value_text(const NormalizedParamInterface& param, double nrm);

} // namespace mppi
