/*
 * Reads typed numbers with strtod(), which needs a terminated copy of the text. It also accepts
 * "inf" and "nan", so the result is checked before the text is moved on.
 */
#include "framework/params/typed_number.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace mppi {

std::optional<double> parse_number(std::string_view text) {
    return take_number(text);
}

std::optional<double> take_number(std::string_view& text) {
    const std::string terminated(text);
    char* end = nullptr;
    const double number = std::strtod(terminated.c_str(), &end);
    if (end == terminated.c_str() || !std::isfinite(number)) {
        return std::nullopt;
    }
    text.remove_prefix(end - terminated.c_str());
    return number;
}

} // namespace mppi
