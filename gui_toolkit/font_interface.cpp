#include "gui_toolkit/font_interface.h"

#include "gui_toolkit/apic_image.h"

#include <algorithm>

namespace pengui {

FontInterface::FontInterface(const ApicImage& strip) : glyph_height_(std::max(strip.size.y - 1, 0)) {
    if (strip.size.y == 0) {
        return;
    }
    const auto marker = [&](int x) { return *strip.get_pixel({x, glyph_height_}); };
    for (int x = 0; x < strip.size.x; ++x) {
        if (x == 0 || marker(x) != marker(x - 1)) {
            glyphs_.push_back({x, 0});
        }
        ++glyphs_.back().width;
    }
}

void FontInterface::draw_text(const Rect& view, RenderingBufferInterface& buffer,
                              const TextLayout& layout) const {
    const Rect visible = view.intersection(Rect::at({}, layout.get_size()))
                             .intersection(Rect::at(view.top_left(), buffer.get_size()));
    int pen = get_text_start(layout);
    for (const std::uint8_t code : layout.get_glyphs()) {
        if (code >= glyphs_.size()) {
            continue;
        }
        const Glyph& glyph = glyphs_[code];
        const Rect shown = Rect::at({pen, 0}, {glyph.width, glyph_height_}).intersection(visible);
        if (!shown.is_empty()) {
            draw_glyphs(shown + Point{glyph.start - pen, 0}, shown.top_left() - view.top_left(), buffer,
                        layout.get_colour());
        }
        pen += glyph.width;
    }
}

int FontInterface::get_text_width(const TextLayout& layout) const {
    int width = 0;
    for (const std::uint8_t code : layout.get_glyphs()) {
        width += code < glyphs_.size() ? glyphs_[code].width : 0;
    }
    return width;
}

int FontInterface::get_text_start(const TextLayout& layout) const {
    if (layout.get_alignment() == Alignment::left) {
        return 0;
    }
    const int spare = layout.get_size().x - get_text_width(layout);
    return layout.get_alignment() == Alignment::centre ? spare / 2 : spare;
}

} // namespace pengui
