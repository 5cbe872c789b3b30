#pragma once

#include "skins/artwork/colour.h"

// The look of both skins: petrol modules let into an aluminium chassis, lit from above and a little to the
// left. Lime marks what is on, amber what is about to overwrite something.
namespace artwork::palette {

inline constexpr Colour black = rgb(0x000000);
inline constexpr Colour white = rgb(0xFFFFFF);

inline constexpr Paint aluminium{rgb(0xDEDDD6), rgb(0xB4B5AF)};
inline constexpr Paint polished{rgb(0xF6F6F1), rgb(0x9A9D9A)};
inline constexpr Paint petrol{rgb(0x2B4A50), rgb(0x1E363C)};
inline constexpr Paint graphite{rgb(0x434C50), rgb(0x23292C)};
inline constexpr Colour recess = rgb(0x0C1416);
inline constexpr Colour glass = rgb(0x060C09);
inline constexpr Paint backlight{rgb(0xA9CC66), rgb(0xC6E488)};

inline constexpr Colour ivory = rgb(0xF0ECDC);    ///< Print on petrol and graphite.
inline constexpr Colour mist = rgb(0x9DB9B8);     ///< Lesser print on petrol.
inline constexpr Colour ink = rgb(0x15272B);      ///< Print on aluminium and on lit keys.
inline constexpr Colour teal = rgb(0x2A5A60);     ///< Titles on aluminium.
inline constexpr Colour phosphor = rgb(0x74CC48); ///< Drawings behind glass.

inline constexpr Colour lime = rgb(0xA8E04A);
inline constexpr Colour amber = rgb(0xFF9A2E);

} // namespace artwork::palette
