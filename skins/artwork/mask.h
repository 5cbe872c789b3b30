#pragma once

#include <cstdint>
#include <vector>

namespace artwork {

/// How far a blur reaches, in standard deviations.
inline constexpr double blur_reach = 3;

/// How much of each pixel a shape covers, from 0 to 255, row after row.
struct Mask {
    Mask(int nbr_columns, int nbr_rows);

    std::uint8_t& at(int x, int y) { return coverage[y * width + x]; }
    std::uint8_t at(int x, int y) const { return coverage[y * width + x]; }
    /// Adds `other` with its top-left corner at (x0, y0); what falls outside is left out.
    void overlay(const Mask& other, int x0, int y0);
    /// A Gaussian blur with a standard deviation in pixels.
    Mask blurred(double blur) const;

    int width;
    int height;
    std::vector<std::uint8_t> coverage;
};

} // namespace artwork
