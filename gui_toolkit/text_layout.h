#pragma once

#include "gui_toolkit/core/geometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pengui {

enum class Alignment { left = 0, centre = 1, right = 2 };

/// One line of text with the box, the alignment and the colour in which a font draws it.
class TextLayout {
public:
    TextLayout() { text_.reserve(usual_max_length); }

    void set_size(Point size) { size_ = size; }
    Point get_size() const { return size_; }

    void set_alignment(Alignment alignment) { alignment_ = alignment; }
    Alignment get_alignment() const { return alignment_; }

    /// 0xRRGGBB.
    void set_colour(int colour) { colour_ = colour; }
    void set_colour_rgb(int r, int g, int b) { colour_ = (r << 16) + (g << 8) + b; }
    int get_colour() const { return colour_; }

    void set_text(std::string_view text) { text_ = text; }
    const std::string& get_text() const { return text_; }

    /// A character's glyph code is its byte.
    std::span<const std::uint8_t> get_glyphs() const {
        return {reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size()};
    }

private:
    static constexpr int usual_max_length = 128;

    Point size_;
    Alignment alignment_ = Alignment::left;
    int colour_ = 0x808080;
    std::string text_;
};

} // namespace pengui
