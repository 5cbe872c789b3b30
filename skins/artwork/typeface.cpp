#include "skins/artwork/typeface.h"

#include "skins/artwork/colour.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace artwork {
namespace {

constexpr int nbr_codes = 256;
constexpr int units_per_pixel = 64;
constexpr double gap_per_em = 0.11;
constexpr double blank_per_em = 0.2;
/// Below 1, so that curves and slants look as strong as the stems.
constexpr double coverage_gamma = 0.85;
/// Keeps a decimal point clear of the digits on both sides.
constexpr int point_width = 3;
constexpr std::uint8_t visible_coverage = 56;
constexpr std::uint8_t solid_coverage = 48;

void check(FT_Error error, const std::string& what) {
    if (error != 0) {
        throw std::runtime_error("FreeType cannot " + what);
    }
}

class Faces {
public:
    Faces() {
        FT_Library library = nullptr;
        check(FT_Init_FreeType(&library), "start");
        library_.reset(library);
        for (const char* weight : {"Regular", "Medium", "SemiBold", "Bold"}) {
            const std::string file = std::string(VELTRANE_INTER_DIR "/Inter-") + weight + ".otf";
            check(FT_New_Face(library, file.c_str(), 0, &faces_.emplace_back()), "read " + file);
        }
    }

    FT_Face operator[](Weight weight) const { return faces_[static_cast<int>(weight)]; }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    std::vector<FT_Face> faces_; // The library owns them.
};

char32_t to_unicode(unsigned char code) {
    // Windows-1252 is Latin-1 but for these codes.
    constexpr unsigned char first_special = 0x80;
    constexpr std::u32string_view specials = U"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";
    constexpr unsigned char delete_code = 0x7F;
    constexpr unsigned char soft_hyphen = 0xAD;
    if (code < ' ' || code == delete_code) {
        return U' ';
    }
    if (code >= first_special && code < first_special + specials.size()) {
        return specials[code - first_special];
    }
    return code == soft_hyphen ? U'-' : code;
}

FT_F26Dot6 to_units(double pixels) {
    return std::lround(pixels * units_per_pixel);
}

/// Leaves out the columns at either side that hold next to no ink.
Mask trimmed(const Mask& mask) {
    int first = mask.width;
    int end = 0;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.at(x, y) >= visible_coverage) {
                first = std::min(first, x);
                end = std::max(end, x + 1);
            }
        }
    }
    Mask result(std::max(end - first, 0), mask.height);
    result.overlay(mask, -first, 0);
    return result;
}

/// `squeeze` scales the height alone.
Letters render_glyph(const Type& type, unsigned char code, double squeeze = 1) {
    static const Faces faces;
    FT_Face face = faces[type.weight];
    check(FT_Set_Char_Size(face, to_units(type.size), to_units(type.size * squeeze), 0, 0), "set a size");
    // Fitting as for a one-bit screen puts the stems on whole pixels; the curves are still smoothed.
    check(FT_Load_Char(face, to_unicode(code), FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_MONO), "load a glyph");
    check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), "render a glyph");

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Mask mask(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < mask.height; ++y) {
        std::copy_n(bitmap.buffer + y * bitmap.pitch, mask.width, mask.coverage.begin() + y * mask.width);
    }
    mask = trimmed(mask);
    for (std::uint8_t& coverage : mask.coverage) {
        coverage = to_byte(std::pow(from_byte(coverage), coverage_gamma));
    }
    if (mask.coverage.empty()) {
        return {Mask(static_cast<int>(std::lround(type.size * blank_per_em)), 0), 0};
    }
    return {mask, face->glyph->bitmap_top};
}

/// Accented capitals and brackets are made lower where the rows would cut them.
Letters render_within(const Type& type, unsigned char code, int rows_above, int rows_below) {
    constexpr double step = 0.05;
    for (int nbr_steps = 0;; ++nbr_steps) {
        Letters glyph = render_glyph(type, code, 1 - step * nbr_steps);
        if (glyph.top <= rows_above && glyph.mask.height - glyph.top <= rows_below) {
            return glyph;
        }
    }
}

/// At these sizes the typeface's own spacing rounds unevenly, so letters are set by their ink, this far
/// apart.
int letter_gap(const Type& type) {
    return static_cast<int>(std::lround(type.size * gap_per_em)) + type.tracking;
}

bool is_solid(const Letters& letters, int x, int rows_above_baseline) {
    const int y = letters.top - rows_above_baseline;
    return y >= 0 && y < letters.mask.height && letters.mask.at(x, y) >= solid_coverage;
}

/// Whether the facing edges miss each other, as in "LT" and "AV", so that the gap would look too wide.
bool interlock(const Letters& left, const Letters& right) {
    for (int row = right.top - right.mask.height + 1; row <= right.top; ++row) {
        for (int near_row = row - 2; near_row <= row + 2; ++near_row) {
            if (is_solid(right, 0, row) && is_solid(left, left.mask.width - 1, near_row)) {
                return false;
            }
        }
    }
    return true;
}

Letters joined(const Letters& left, int gap, const Letters& right) {
    const int top = std::max(left.top, right.top);
    const int depth = std::max(left.mask.height - left.top, right.mask.height - right.top);
    Mask mask(left.mask.width + gap + right.mask.width, top + depth);
    mask.overlay(left.mask, 0, top - left.top);
    mask.overlay(right.mask, left.mask.width + gap, top - right.top);
    return {mask, top};
}

} // namespace

Letters set_text(const Type& type, std::string_view text) {
    Letters line = render_glyph(type, text.front());
    for (std::size_t i = 1; i < text.size(); ++i) {
        const Letters glyph = render_glyph(type, text[i]);
        const bool closer =
            std::isupper(text[i - 1]) != 0 && std::isalpha(text[i]) != 0 && interlock(line, glyph);
        line = joined(line, letter_gap(type) - (closer ? 1 : 0), glyph);
    }
    return line;
}

Mask make_font_strip(const Type& type, int height, int baseline) {
    const int digit_width = render_glyph(type, '0').mask.width;
    Letters strip{Mask(0, 0), 0};
    for (int code = 0; code < nbr_codes; ++code) {
        const Letters glyph = render_within(type, code, baseline, height - baseline);
        const int ink_width = std::isdigit(code) != 0 ? digit_width : glyph.mask.width;
        const int width = std::max(ink_width + letter_gap(type), code == '.' ? point_width : 0);
        Mask cell(width, height + 1);
        cell.overlay(glyph.mask, (width - glyph.mask.width) / 2, baseline - glyph.top);
        std::fill_n(&cell.at(0, height), width, code % 2 * full_level);
        strip = joined(strip, 0, {cell, 0});
    }
    return strip.mask;
}

} // namespace artwork
