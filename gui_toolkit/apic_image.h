#pragma once

#include "gui_toolkit/apic_format.h"
#include "gui_toolkit/core/rendering_buffer_interface.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace pengui {

/// The pixels of an "APIC" resource, where they lie in the library. The palette indices are trusted.
struct ApicImage {
    /// Nothing when the resource is missing, or its header is malformed or points beyond it.
    static std::optional<ApicImage> load(const char* name);

    static Pixel read_colour(const std::uint8_t* bytes) { return {bytes[0], bytes[1], bytes[2], bytes[3]}; }

    const std::uint8_t* get_pixel(Point point) const {
        return pixels +
               (static_cast<std::ptrdiff_t>(point.y) * size.x + point.x) * apic::bytes_per_pixel(format);
    }
    Pixel get_palette_entry(std::uint8_t index) const {
        return read_colour(palette + index * apic::palette_entry_size);
    }

    apic::Format format;
    Point size;
    const std::uint8_t* pixels;
    /// Null in a format without one.
    const std::uint8_t* palette;
};

} // namespace pengui
