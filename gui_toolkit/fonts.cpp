#include "gui_toolkit/fonts.h"

#include "gui_toolkit/blend.h"

namespace pengui {
namespace {

/// Each buffer pixel becomes what `rule` makes of it and of the bytes of the strip's pixel.
template <class Rule>
void compose(const ApicImage& strip, const Rect& source, Point destination, RenderingBufferInterface& buffer,
             Rule rule) {
    const int step = apic::bytes_per_pixel(strip.format);
    for (int row = 0; row < source.height(); ++row) {
        const std::uint8_t* bytes = strip.get_pixel(source.top_left() + Point{0, row});
        for (Pixel& target : buffer.get_run(destination + Point{0, row}, source.width())) {
            target = rule(target, bytes);
            bytes += step;
        }
    }
}

} // namespace

void UnicolorFont::draw_glyphs(const Rect& source, Point destination, RenderingBufferInterface& buffer,
                               int colour) const {
    const Pixel ink = Pixel::from_word(colour);
    compose(strip_, source, destination, buffer, [ink](Pixel target, const std::uint8_t* bytes) {
        return blend::approach(target, ink, bytes[0]);
    });
}

void MulticolorFont::draw_glyphs(const Rect& source, Point destination, RenderingBufferInterface& buffer,
                                 int /*colour*/) const {
    compose(strip_, source, destination, buffer, [this](Pixel target, const std::uint8_t* bytes) {
        return blend::approach(target, strip_.get_palette_entry(bytes[0]), blend::opaque - bytes[1]);
    });
}

} // namespace pengui
