/*
 * Keeps shape coverage as bytes, merges masks and softens them. The blur is one pass along the
 * rows, run twice; each pass swaps the axes, so the second smooths the former columns and restores
 * the orientation.
 */
#include "skins/artwork/mask.h"

#include "skins/artwork/colour.h"

#include <algorithm>
#include <cmath>

namespace artwork {
namespace {

/// Blurs along the rows and turns them into columns; twice makes a whole Gaussian blur.
Mask blur_and_transpose(const Mask& mask, double blur) {
    // `blur` has to be above zero, as it divides below. A blur of 1.6 reaches 4.8 pixels, rounded
    // up to 5, which makes 11 weights.
    const int reach = static_cast<int>(std::ceil(blur * blur_reach));
    std::vector<double> weights;
    double total = 0;
    for (int offset = -reach; offset <= reach; ++offset) {
        total += weights.emplace_back(std::exp(-0.5 * offset * offset / (blur * blur)));
    }
    Mask result(mask.height, mask.width);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            double sum = 0;
            // Pixels past the edge count as uncovered: they are skipped here, but their weights
            // remain in `total`.
            for (int from = std::max(x - reach, 0); from <= std::min(x + reach, mask.width - 1); ++from) {
                sum += weights[from - x + reach] * from_byte(mask.at(from, y));
            }
            result.at(y, x) = to_byte(sum / total);
        }
    }
    return result;
}

} // namespace

Mask::Mask(int nbr_columns, int nbr_rows) : width(nbr_columns), height(nbr_rows), coverage(width * height) {}

void Mask::overlay(const Mask& other, int x0, int y0) {
    for (int y = std::max(y0, 0); y < std::min(y0 + other.height, height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x0 + other.width, width); ++x) {
            // The larger value wins, so overlaps cannot exceed 255.
            at(x, y) = std::max(at(x, y), other.at(x - x0, y - y0));
        }
    }
}

Mask Mask::blurred(double blur) const {
    return blur_and_transpose(blur_and_transpose(*this, blur), blur);
}

} // namespace artwork
