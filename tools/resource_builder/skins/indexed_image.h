#pragma once

#include "skins/artwork/canvas.h"

#include <cstdint>
#include <vector>

namespace skin_builder {

/// A picture in at most 256 colours, row after row. Its alpha is kept exactly, apart from the palette.
struct IndexedImage {
    std::vector<std::uint32_t> palette; ///< 0xRRGGBB
    std::vector<std::uint8_t> indices;
    std::vector<std::uint8_t> alphas;
};

/// Keeps `exact` as it is, so that areas of this colour in different pictures meet without a seam.
IndexedImage reduce_colours(const artwork::Canvas& canvas, artwork::Colour exact);

} // namespace skin_builder
