#pragma once

#include "gui_toolkit/core/rendering_buffer_interface.h"

#include <algorithm>
#include <cstdint>

// The arithmetic of pictures and fonts. It works on the three colours and keeps the target's fourth byte.
namespace pengui::blend {

inline constexpr int opaque = 255;

/// `rule` takes a channel of the target and the same channel of the colour.
template <class Rule>
constexpr Pixel per_channel(Pixel target, Pixel colour, Rule rule) {
    return {static_cast<std::uint8_t>(rule(target.b, colour.b)),
            static_cast<std::uint8_t>(rule(target.g, colour.g)),
            static_cast<std::uint8_t>(rule(target.r, colour.r)), target.a};
}

/// Goes `amount` 256ths of the way.
constexpr int approach(int from, int to, int amount) {
    return from + ((to - from) * amount >> 8);
}

constexpr Pixel approach(Pixel target, Pixel colour, int amount) {
    return per_channel(target, colour, [amount](int t, int p) { return approach(t, p, amount); });
}

/// Unlike approach(), this comes out a step darker where the two are equal.
constexpr Pixel weigh(Pixel target, Pixel colour, int alpha) {
    return per_channel(target, colour,
                       [alpha](int t, int p) { return ((opaque - alpha) * t + alpha * p) >> 8; });
}

constexpr Pixel multiply(Pixel target, Pixel colour) {
    return per_channel(target, colour, [](int t, int p) { return t * p >> 8; });
}

constexpr Pixel add(Pixel target, Pixel colour) {
    return per_channel(target, colour, [](int t, int p) { return std::min(t + p, 255); });
}

} // namespace pengui::blend
