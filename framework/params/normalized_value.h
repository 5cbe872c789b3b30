#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace mppi {

/// Makes a normalized value from outside safe to use: limited to 0 to 1, or nothing when it is not a number.
/// -0 becomes 0, which no host shows with a minus.
inline std::optional<float> limit_nrm(float value) {
    if (std::isnan(value)) {
        return std::nullopt;
    }
    return value > 0 ? std::min(value, 1.0F) : 0.0F;
}

} // namespace mppi
