/*
 * Lays out a picture or font resource in memory as its reader expects it: the header, then the
 * palette if there is one, then the pixel bytes as given.
 */
#pragma once

#include "gui_toolkit/apic_format.h"
#include "gui_toolkit/core/rendering_buffer_interface.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace test {

/// The bytes of a picture or font resource, for add_resource().
inline std::vector<std::uint8_t> make_apic(pengui::apic::Format format, pengui::Point size,
                                           const std::vector<std::uint8_t>& pixels,
                                           const std::vector<pengui::Pixel>& palette = {}) {
    constexpr int header_size = sizeof(pengui::apic::Header);
    const int entries = static_cast<int>(palette.size());
    // The last two values are offsets from the start: pixels begin after the palette, and the
    // palette right behind the header. Without a palette both are equal.
    const pengui::apic::Header header{-1,
                                      header_size,
                                      format,
                                      size.x,
                                      size.y,
                                      entries,
                                      header_size + entries * pengui::apic::palette_entry_size,
                                      header_size};
    std::vector<std::uint8_t> bytes(header_size);
    std::memcpy(bytes.data(), &header, header_size);
    for (const pengui::Pixel entry : palette) {
        // Four bytes go out per entry, which the pixel offset above relies on.
        bytes.insert(bytes.end(), {entry.b, entry.g, entry.r, entry.a});
    }
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

} // namespace test
