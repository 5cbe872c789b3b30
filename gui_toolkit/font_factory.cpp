#include "gui_toolkit/font_factory.h"

#include "gui_toolkit/fonts.h"

namespace pengui {

const FontFactory& FontFactory::get_instance() {
    static constexpr FontFactory instance;
    return instance;
}

std::unique_ptr<FontInterface> FontFactory::load(const char* name) const {
    const std::optional<ApicImage> strip = ApicImage::load(name);
    if (strip && strip->format == apic::unicolor_font) {
        return std::make_unique<UnicolorFont>(*strip);
    }
    if (strip && strip->format == apic::multicolor_font) {
        return std::make_unique<MulticolorFont>(*strip);
    }
    return nullptr;
}

} // namespace pengui
