#include "gui_toolkit/apic_image.h"

#include "foundation/system.h"

#include <bit>
#include <cstring>
#include <span>

namespace pengui {
namespace {

static_assert(std::endian::native == std::endian::little, "The header is copied as it is stored");

bool is_well_formed(const apic::Header& header) {
    return header.magic != 0 && header.header_size >= static_cast<int>(sizeof header) && header.width >= 0 &&
           header.height >= 0 &&
           (!header.format.has_palette() ||
            (header.palette_entries >= 0 && header.palette_entries <= apic::max_palette_entries));
}

/// The start of a table in the resource; null when it does not fit.
const std::uint8_t* find_table(std::span<const std::uint8_t> resource, int offset, std::int64_t count,
                               int element_size) {
    const std::int64_t room = std::ssize(resource) - offset;
    return offset >= 0 && room >= 0 && count <= room / element_size ? resource.data() + offset : nullptr;
}

} // namespace

std::optional<ApicImage> ApicImage::load(const char* name) {
    const std::span<const std::uint8_t> resource = sys::get_resource(apic::resource_type, name);
    apic::Header header;
    if (resource.size() < sizeof header) {
        return std::nullopt;
    }
    std::memcpy(&header, resource.data(), sizeof header);
    if (!is_well_formed(header)) {
        return std::nullopt;
    }

    const bool has_palette = header.format.has_palette();
    const auto* const pixels =
        find_table(resource, header.pixel_offset, std::int64_t{header.width} * header.height,
                   apic::bytes_per_pixel(header.format));
    const auto* const palette = has_palette ? find_table(resource, header.palette_offset,
                                                         header.palette_entries, apic::palette_entry_size)
                                            : nullptr;
    if (pixels == nullptr || (has_palette && palette == nullptr)) {
        return std::nullopt;
    }
    return ApicImage{header.format, {header.width, header.height}, pixels, palette};
}

} // namespace pengui
