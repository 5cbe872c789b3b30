#pragma once

#include "gui_toolkit/core/rendering_buffer_interface.h"

#include <cstdint>

namespace pengui {

/// Draws the outermost pixels of a rectangle.
class OutlineRect {
public:
    /// 0xAARRGGBB, written as it is.
    void set_colour(std::uint32_t colour) { colour_ = Pixel::from_word(colour); }

    /// `rect` is in buffer pixels, and may reach beyond the buffer.
    void draw(RenderingBufferInterface& buffer, const Rect& rect) const;

private:
    Pixel colour_{};
};

} // namespace pengui
