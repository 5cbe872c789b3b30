/*
 * Turns painted pictures and font strips into resource bytes held in memory. Both encoders let
 * start_resource lay down the header and the palette, then append their pixel data behind it.
 * Pictures first pass through reduce_colours, which supplies the palette, the indices and the
 * separate alphas; fonts need no palette.
 */
#include "tools/resource_builder/skins/apic.h"

#include "gui_toolkit/apic_format.h"
#include "skins/artwork/palette.h"
#include "tools/resource_builder/skins/indexed_image.h"

#include <algorithm>
#include <array>
#include <bit>

namespace skin_builder {
namespace {

namespace apic = pengui::apic;

constexpr std::int32_t picture_magic = -1;
constexpr std::int32_t font_magic = 1;

static_assert(std::endian::native == std::endian::little, "Words are written as they lie in memory");

template <typename Record>
void append(Bytes& bytes, const Record& record) {
    const auto raw = std::bit_cast<std::array<std::uint8_t, sizeof record>>(record);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
}

/// The header and the palette, after which the pixels follow.
Bytes start_resource(std::int32_t magic, apic::Format format, int width, int height,
                     const std::vector<std::uint32_t>& palette) {
    constexpr std::int32_t header_size = sizeof(apic::Header);
    const auto nbr_colours = static_cast<std::int32_t>(palette.size());
    Bytes bytes;
    // The palette follows the header directly and the pixels follow the palette. With an empty
    // palette, as fonts have, both offsets equal the header size.
    append(bytes, apic::Header{.magic = magic,
                               .header_size = header_size,
                               .format = format,
                               .width = width,
                               .height = height,
                               .palette_entries = nbr_colours,
                               .pixel_offset = header_size + nbr_colours * apic::palette_entry_size,
                               .palette_offset = header_size});
    for (const std::uint32_t colour : palette) {
        append(bytes, colour);
    }
    return bytes;
}

} // namespace

Bytes encode_picture(const artwork::Canvas& canvas) {
    const IndexedImage image = reduce_colours(canvas, artwork::palette::glass);
    // One pixel below full alpha switches the whole picture to the format with alpha. The minimum
    // needs at least one pixel, so the canvas must not be empty.
    const bool has_alpha = std::ranges::min(image.alphas) < artwork::full_level;
    Bytes bytes = start_resource(picture_magic, has_alpha ? apic::alpha_8 : apic::opaque_8,
                                 canvas.extent().width(), canvas.extent().height(), image.palette);
    // Index and alpha alternate pixel by pixel: a picture of 10 x 4 takes 80 bytes with alpha and
    // 40 without.
    for (std::size_t pixel = 0; pixel < image.indices.size(); ++pixel) {
        bytes.push_back(image.indices[pixel]);
        if (has_alpha) {
            bytes.push_back(image.alphas[pixel]);
        }
    }
    return bytes;
}

Bytes encode_font(const artwork::Mask& strip) {
    Bytes bytes = start_resource(font_magic, apic::unicolor_font, strip.width, strip.height, {});
    bytes.insert(bytes.end(), strip.coverage.begin(), strip.coverage.end());
    return bytes;
}

} // namespace skin_builder
