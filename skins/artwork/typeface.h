#pragma once

#include "skins/artwork/mask.h"

#include <string_view>

// Letters of the typeface Inter, fitted to whole pixels. They come straight from its files, so the machine's
// font settings have no say.
namespace artwork {

enum class Weight { regular, medium, semibold, bold };

struct Type {
    Weight weight;
    double size;      ///< Pixels to the em.
    int tracking = 0; ///< Pixels added between letters.
};

/// A letter or a line of them, from the first inked column to the last.
struct Letters {
    Mask mask;
    int top; ///< Rows above the baseline.
};

/// `text` is ASCII and not empty.
Letters set_text(const Type& type, std::string_view text);

/// A font as the toolkit reads it: the 256 glyphs of Windows-1252 side by side, `height` rows high, over one
/// more row whose value changes from each glyph to the next. Digits have one width, so that a changing number
/// stands still.
Mask make_font_strip(const Type& type, int height, int baseline);

} // namespace artwork
