/*
 * Loads an image by name and wraps it in the picture class made for its format; a failed load and
 * a format without a class both give null.
 */
#include "gui_toolkit/pic_data_factory.h"

#include "gui_toolkit/pic_data.h"

namespace pengui {

const PicDataFactory& PicDataFactory::get_instance() {
    static constexpr PicDataFactory instance;
    return instance;
}

std::unique_ptr<PicDataInterface> PicDataFactory::load(const char* name) const {
    const std::optional<ApicImage> image = ApicImage::load(name);
    if (!image) {
        return nullptr;
    }
    if (image->format == apic::opaque_8) {
        // The picture keeps its own copy of the ApicImage, so the local one may go.
        return std::make_unique<PicData8>(*image);
    }
    if (image->format == apic::opaque_24) {
        return std::make_unique<PicData24>(*image);
    }
    if (image->format == apic::alpha_8) {
        return std::make_unique<AlphaPicData8>(*image);
    }
    if (image->format == apic::alpha_24) {
        return std::make_unique<AlphaPicData24>(*image);
    }
    return nullptr;
}

} // namespace pengui
