#pragma once

#include "skins/artwork/canvas.h"

namespace artwork {

namespace type {
inline constexpr Type heading{Weight::bold, 11, 1};
inline constexpr Type title{Weight::bold, 9, 1};
inline constexpr Type label{Weight::medium, 8};
inline constexpr Type note{Weight::regular, 8};
inline constexpr Type numeral{Weight::semibold, 10};
} // namespace type

/// The product's name in its own letters, `height` pixels high and about eight times as wide.
void draw_wordmark(Canvas& canvas, Point top_left, double height);

/// The product's emblem: a wave that gathers speed, in a ring.
void draw_emblem(Canvas& canvas, Point centre, double radius, Colour colour);

/// Names a control on a module; `baseline` is the same for a whole row.
void draw_label(Canvas& canvas, std::string_view text, const Placement& control, double baseline);

} // namespace artwork
