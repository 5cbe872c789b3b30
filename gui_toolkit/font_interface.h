#pragma once

#include "gui_toolkit/core/rendering_buffer_interface.h"
#include "gui_toolkit/text_layout.h"

#include <vector>

namespace pengui {

struct ApicImage;

/// A bitmap font: one strip with the glyphs side by side, in the order of their codes. The strip's last row
/// is not drawn; a glyph begins wherever its value changes. Drawing does not allocate.
class FontInterface {
public:
    virtual ~FontInterface() = default;

    FontInterface(const FontInterface&) = delete;
    FontInterface& operator=(const FontInterface&) = delete;

    /// `view` is the area that the buffer stands for, in the coordinates of the layout's box. Characters that
    /// the font lacks are left out.
    void draw_text(const Rect& view, RenderingBufferInterface& buffer, const TextLayout& layout) const;
    int get_text_width(const TextLayout& layout) const;
    int get_glyph_height() const { return glyph_height_; }

protected:
    explicit FontInterface(const ApicImage& strip);

    /// Blends `source` of the strip into the buffer; the caller has clipped it to both. `colour` is 0xRRGGBB.
    virtual void draw_glyphs(const Rect& source, Point destination, RenderingBufferInterface& buffer,
                             int colour) const = 0;

private:
    struct Glyph {
        int start;
        int width;
    };

    int get_text_start(const TextLayout& layout) const;

    std::vector<Glyph> glyphs_;
    int glyph_height_;
};

} // namespace pengui
