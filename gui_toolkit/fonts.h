#pragma once

#include "gui_toolkit/apic_image.h"
#include "gui_toolkit/font_interface.h"

namespace pengui {

/// Draws in the colour that it is given.
class UnicolorFont final : public FontInterface {
public:
    explicit UnicolorFont(const ApicImage& strip) : FontInterface(strip), strip_(strip) {}

private:
    void draw_glyphs(const Rect& source, Point destination, RenderingBufferInterface& buffer,
                     int colour) const override;

    ApicImage strip_;
};

/// Draws in the colours of its palette.
class MulticolorFont final : public FontInterface {
public:
    explicit MulticolorFont(const ApicImage& strip) : FontInterface(strip), strip_(strip) {}

private:
    void draw_glyphs(const Rect& source, Point destination, RenderingBufferInterface& buffer,
                     int colour) const override;

    ApicImage strip_;
};

} // namespace pengui
