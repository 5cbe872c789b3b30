#pragma once

#include "skins/artwork/canvas.h"

#include <cstdint>
#include <vector>

// Resources of the type "APIC", as the toolkit's picture and font factories read them.
namespace skin_builder {

using Bytes = std::vector<std::uint8_t>;

/// A palette picture; it carries alpha unless every pixel is opaque.
Bytes encode_picture(const artwork::Canvas& canvas);

/// A unicolour font.
Bytes encode_font(const artwork::Mask& strip);

} // namespace skin_builder
