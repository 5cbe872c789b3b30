#pragma once

#include "skins/artwork/canvas.h"
#include "skins/artwork/palette.h"

// Things to press and to slide. Wherever a function takes `light`, 0 is dark and 1 fully lit.
namespace artwork {

/// A graphite key that lights up from within. Returns the colour in which its legend can be read.
Colour draw_key(Canvas& canvas, Box box, double light, Colour lamp = palette::lime);

/// A key that stands alone on the chassis and sinks as it lights up; its shadow falls one pixel below.
Colour draw_button(Canvas& canvas, Box box, double light, Colour lamp = palette::lime);

/// Writes in the middle of a key.
void draw_legend(Canvas& canvas, Box key, std::string_view legend, const Type& type, Colour colour);

/// A round lamp; lit, it glows three pixels beyond its radius.
void draw_lamp(Canvas& canvas, Point centre, double radius, double light, Colour lamp = palette::lime);

/// A ribbed aluminium thumb with an upright index line; its shadow falls three pixels below.
void draw_fader_handle(Canvas& canvas, Box box);

/// A wheel seen edge-on, to be rolled up and down.
void draw_thumbwheel(Canvas& canvas, Box box, double light);

} // namespace artwork
