#pragma once

#include "skins/artwork/canvas.h"

// What the panels are built from.
namespace artwork {

/// Brushed aluminium over the whole canvas.
void draw_chassis(Canvas& canvas);
/// A petrol plate let into the chassis.
void draw_module(Canvas& canvas, Box box);
/// A dark hollow in which keys or a slider sit.
void draw_recess(Canvas& canvas, Box box, double radius);
/// A display's window. Away from its rim it is plain `palette::glass`.
void draw_glass(Canvas& canvas, Box box);
/// A line cut into the aluminium, along whole pixels.
void draw_groove(Canvas& canvas, Point from, Point to);
void draw_screw(Canvas& canvas, Point centre, double radius, double angle);

} // namespace artwork
