#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace mppi {

/// Makes a normalized value from outside safe to use: limited to 0 to 1, or nothing when it is not a number.
inline std::optional<float> limit_nrm(float value) {
    if (std::isnan(value)) {
        return std::nullopt;
    }
    return std::clamp(value, 0.0F, 1.0F);
}

} // namespace mppi
