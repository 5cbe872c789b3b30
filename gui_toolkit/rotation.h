#pragma once

#include <cmath>

namespace pengui {

/// The cosine and sine of an angle in radians, on a grid that keeps their products with pixel positions, and
/// the sums of those, exact. A pixel then samples the same point whichever tile it is drawn in.
struct Rotation {
    explicit Rotation(float angle) : cos(on_grid(std::cos(angle))), sin(on_grid(std::sin(angle))) {}

    float cos;
    float sin;

private:
    static float on_grid(float value) {
        constexpr float steps = 1 << 24;
        return std::round(value * steps) / steps;
    }
};

} // namespace pengui
