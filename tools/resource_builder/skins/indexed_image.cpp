/*
 * Splits a canvas into colours and alphas and lets libimagequant reduce the colours alone. The
 * indices and alphas keep the same row order, so entry y * width + x of both belongs to one pixel.
 * The library's objects sit in unique_ptrs with its own destroy functions, so a failed check
 * releases them too.
 */
#include "tools/resource_builder/skins/indexed_image.h"

#include <libimagequant.h>

#include <memory>
#include <span>
#include <stdexcept>

extern "C" void omp_set_num_threads(int count);

namespace skin_builder {
namespace {

using artwork::to_byte;

// With full alpha everywhere the quantiser sees opaque colours, and transparency takes up no
// palette entries.
liq_color without_alpha(artwork::Colour colour) {
    return {to_byte(colour.red), to_byte(colour.green), to_byte(colour.blue), artwork::full_level};
}

void check(liq_error error) {
    if (error != LIQ_OK) {
        throw std::runtime_error("Cannot reduce a picture's colours");
    }
}

} // namespace

IndexedImage reduce_colours(const artwork::Canvas& canvas, artwork::Colour exact) {
    const int width = canvas.extent().width();
    const int height = canvas.extent().height();
    IndexedImage result;
    std::vector<liq_color> colours;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const artwork::Colour colour = canvas.pixel(x, y);
            colours.push_back(without_alpha(colour));
            result.alphas.push_back(to_byte(colour.alpha));
        }
    }

    // With several threads, the order in which their sums meet would change the palette from run to run.
    omp_set_num_threads(1);
    const std::unique_ptr<liq_attr, decltype(&liq_attr_destroy)> settings(liq_attr_create(),
                                                                          liq_attr_destroy);
    // The image refers to the pixels in `colours` without copying them, so that vector must stay
    // unchanged and outlive it.
    const std::unique_ptr<liq_image, decltype(&liq_image_destroy)> image(
        liq_image_create_rgba(settings.get(), colours.data(), width, height, 0), liq_image_destroy);
    // Fixed colours must be in place before quantising, which builds the palette around them.
    check(liq_image_add_fixed_color(image.get(), without_alpha(exact)));
    liq_result* made = nullptr;
    check(liq_image_quantize(image.get(), settings.get(), &made));
    const std::unique_ptr<liq_result, decltype(&liq_result_destroy)> reduction(made, liq_result_destroy);

    // The surfaces have a grain of their own, which hides the steps better than dithering would.
    check(liq_set_dithering_level(reduction.get(), 0));
    result.indices.resize(colours.size());
    check(
        liq_write_remapped_image(reduction.get(), image.get(), result.indices.data(), result.indices.size()));

    // Read after the remapping, which may still adjust the palette. The reduction owns it, so the
    // entries are copied out.
    const liq_palette& palette = *liq_get_palette(reduction.get());
    for (const liq_color entry : std::span(palette.entries, palette.count)) {
        // Red 0x12, green 0x34 and blue 0x56 become 0x123456.
        result.palette.push_back(entry.r << 16 | entry.g << 8 | entry.b);
    }
    return result;
}

} // namespace skin_builder
