#pragma once

#include <span>

namespace mppi {

/// One of a skin's pictures. Its origin (x, y) is the point that lands on the position of the control that
/// draws it.
struct PictureEntry {
    const char* name; ///< Of the resource.
    int x;
    int y;
};

/// The frames of a strip follow one another, so a control finds them from the index of the first.
using PictureTable = std::span<const PictureEntry>;

/// The resource names of a skin's fonts, by font index.
using FontTable = std::span<const char* const>;

} // namespace mppi
