#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artwork {

inline constexpr std::uint8_t full_level = 255;

inline std::uint8_t to_byte(double level) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0, 1.0) * full_level));
}

constexpr double from_byte(std::uint32_t bits) {
    return 1.0 * static_cast<std::uint8_t>(bits) / full_level;
}

/// Each channel from 0 to 1; the colour is not multiplied by the alpha.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    constexpr Colour faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
    constexpr Colour lit_by(double light) const { return {red * light, green * light, blue * light, alpha}; }
};

constexpr Colour rgb(std::uint32_t code) {
    return {from_byte(code >> 16), from_byte(code >> 8), from_byte(code), 1};
}

constexpr Colour mix(Colour from, Colour to, double share) {
    const auto blend = [share](double a, double b) { return a + (b - a) * share; };
    return {blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue),
            blend(from.alpha, to.alpha)};
}

/// One colour, or a gradient from the top of a shape to its bottom.
struct Paint {
    constexpr Paint(Colour flat) : top(flat), bottom(flat) {}
    constexpr Paint(Colour upper, Colour lower) : top(upper), bottom(lower) {}

    Colour top;
    Colour bottom;
};

} // namespace artwork
