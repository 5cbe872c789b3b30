#pragma once

#include "skins/artwork/canvas.h"

// The knob of both skins: a fluted graphite grip around a spun aluminium cap. All parts but the scale are
// drawn about the pivot, so that a picture can be turned, or followed by the next frame, without the knob
// moving.
namespace artwork {

/// Where the pointer of a knob at `value` (0 to 1) points.
double pointer_angle(double value);

void draw_knob_shadow(Canvas& canvas, double radius);
/// One of the `nbr_ridges` lies at `angle`; with none the grip is smooth. The light does not turn with it.
void draw_knob_grip(Canvas& canvas, double radius, int nbr_ridges, double angle);
void draw_knob_cap(Canvas& canvas, double radius);

/// Eleven marks over the pointer's turn, the middle one and the ends stronger.
void draw_knob_scale(Canvas& canvas, Point centre, double inner_radius, double outer_radius, Colour colour);
/// A minus and a plus at the upper corners, `offset` pixels out, for a knob that rests in the middle.
void draw_knob_polarity(Canvas& canvas, Point centre, double offset);
/// Marks the active knob with a glowing arc along its scale.
void draw_knob_halo(Canvas& canvas, double radius);

} // namespace artwork
