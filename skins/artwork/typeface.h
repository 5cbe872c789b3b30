#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Letters of the typeface Inter, fitted to whole pixels. They come straight from its files, so the machine's
// font settings have no say. Texts are in Windows-1252.
namespace artwork {

enum class Weight { regular, medium, semibold, bold };

struct Type {
    Weight weight;
    double size;      ///< Pixels to the em.
    int tracking = 0; ///< Pixels added between letters.
};

/// How much of each pixel a shape covers, from 0 to 255, row after row.
struct Mask {
    Mask(int nbr_columns, int nbr_rows);

    std::uint8_t& at(int x, int y) { return coverage[y * width + x]; }
    std::uint8_t at(int x, int y) const { return coverage[y * width + x]; }
    /// Adds `other` with its top-left corner at (x0, y0); what falls outside is left out.
    void overlay(const Mask& other, int x0, int y0);

    int width;
    int height;
    std::vector<std::uint8_t> coverage;
};

/// A letter or a line of them, from the first inked column to the last.
struct Lettering {
    Mask mask;
    int top; ///< Rows above the baseline.
};

Lettering set_text(const Type& type, std::string_view text);

/// A font as the toolkit reads it: all 256 glyphs side by side, `height` rows high, over one more row whose
/// value changes from each glyph to the next. Digits have one width, so that a changing number stands still.
Mask make_font_strip(const Type& type, int height, int baseline);

} // namespace artwork
