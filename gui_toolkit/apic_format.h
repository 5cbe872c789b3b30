#pragma once

#include <cstdint>

// The resource format of pictures and fonts, shared with the tool that writes them.
namespace pengui::apic {

inline constexpr const char* resource_type = "APIC";
inline constexpr int max_palette_entries = 256;
/// B, G, R and a fourth byte.
inline constexpr int palette_entry_size = 4;

/// What a pixel is made of.
struct Format {
    std::int32_t mode;
    std::int32_t bits;

    constexpr bool has_palette() const { return bits == 8; }

    friend constexpr bool operator==(Format, Format) = default;
};

/// Palette index.
inline constexpr Format opaque_8{0, 8};
/// B, G, R, fourth byte.
inline constexpr Format opaque_24{0, 24};
/// Palette index, alpha (255 is opaque).
inline constexpr Format alpha_8{1, 8};
/// B, G, R, alpha.
inline constexpr Format alpha_24{1, 24};
/// Palette index, transparency (0 is opaque). Only the loader that is asked tells it from `alpha_8`.
inline constexpr Format multicolor_font{1, 8};
/// Coverage (255 is full).
inline constexpr Format unicolor_font{2, 0};

constexpr int bytes_per_pixel(Format format) {
    if (format.bits == 24) {
        return 4;
    }
    return format == alpha_8 ? 2 : 1;
}

/// The start of a resource, little-endian. Pixels lie row after row from the top, without padding.
struct Header {
    /// Anything but 0.
    std::int32_t magic;
    std::int32_t header_size;
    Format format;
    std::int32_t width;
    std::int32_t height;
    std::int32_t palette_entries;
    /// Both in bytes from the start of the resource.
    std::int32_t pixel_offset;
    std::int32_t palette_offset;
};
static_assert(sizeof(Header) == 36);

} // namespace pengui::apic
