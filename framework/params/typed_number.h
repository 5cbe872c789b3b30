#pragma once

#include <optional>
#include <string_view>

namespace mppi {

/// The number at the start of a text that the user typed; white space before it and anything after it are
/// ignored. Nothing when there is none, or when it is not finite.
std::optional<double> parse_number(std::string_view text);

/// The same, and on success `text` is left with what follows the number.
std::optional<double> take_number(std::string_view& text);

} // namespace mppi
