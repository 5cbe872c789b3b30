/*
 * Paints the panel's materials in layers. A hole gets its lip first, then a dark fill that covers
 * all but the lip's rim, then its shading or inner edge; another order would hide the finer
 * layers. Grain comes from a hash of the position, so repeated runs give the same picture.
 */
#include "skins/artwork/surfaces.h"

#include "skins/artwork/palette.h"

#include <cmath>
#include <cstdint>

namespace artwork {
namespace {

using palette::black;
using palette::white;

/// From -1 to 1, always the same for one pixel.
double speckle(double x, double y) {
    // The factor 4099 tells rows apart. Adding 1e6 keeps the sum positive for moderately negative
    // coordinates, as a negative value must not be converted to an unsigned type.
    auto bits = static_cast<std::uint32_t>(std::floor(x) + 4099 * std::floor(y) + 1e6);
    for (int round = 0; round < 3; ++round) {
        bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
    }
    return (bits >> 16) / 32767.5 - 1;
}

/// Speckle drawn out along the rows.
double streaks(Point point, double length) {
    // Each row is shifted by 0 to 14 steps of its own, so that the streaks do not line up. A step
    // is `length` pixels long, with a blend from one value to the next.
    const double along = point.x / length + 7 * (1 + speckle(0, point.y));
    return std::lerp(speckle(along, point.y), speckle(along + 1, point.y), along - std::floor(along));
}

Colour colour_at(Paint paint, Box box, Point point) {
    return mix(paint.top, paint.bottom, (point.y - box.y0) / box.height());
}

/// The lower edge of a hole catches the light, the upper one is in shade.
void draw_lip(Canvas& canvas, Box hole, double radius, double shine) {
    // A pixel lower than the hole, so a bright line is left below it once the hole is filled.
    canvas.fill(rounded(hole.moved(0, 1), radius), white.faded(shine));
    canvas.fill(rounded(hole.grown(0.5, 0).moved(0, -0.5), radius), black.faded(0.2));
}

} // namespace

void draw_chassis(Canvas& canvas) {
    const Box box = Box::of(canvas.extent());
    canvas.shade(rounded(box, 0), [&](Point point) {
        const double across = (point.x - box.x0) / box.width();
        // Brightest at 30 percent of the width and darkest at about 72, where 1.2 * 0.42 makes
        // half a turn.
        const double sheen = 0.035 * cos_turns(1.2 * (across - 0.3));
        const double grain = 0.014 * streaks(point, 60) + 0.01 * streaks(point, 9);
        return colour_at(palette::aluminium, box, point).lit_by(0.98 + sheen + grain);
    });
    canvas.stroke(rounded(box.grown(-0.5), 0), {black.faded(0.35), black.faded(0.6)});
    canvas.stroke(rounded(box.grown(-1.5), 0), {white.faded(0.7), black.faded(0.1)});
}

void draw_module(Canvas& canvas, Box box) {
    constexpr double radius = 4;
    draw_lip(canvas, box, radius, 0.6);
    canvas.fill(rounded(box, radius), palette::recess);
    // The radius shrinks with the box, which keeps the corners concentric and leaves one pixel of
    // the recess showing around the plate.
    canvas.shade(rounded(box.grown(-1), radius - 1), [&](Point point) {
        return colour_at(palette::petrol, box, point).lit_by(1 + 0.025 * speckle(point.x, point.y));
    });
    canvas.stroke(rounded(box.grown(-1.5), radius - 1.5), {white.faded(0.13), white.faded(0.02)});
}

void draw_recess(Canvas& canvas, Box box, double radius) {
    draw_lip(canvas, box, radius, 0.2);
    canvas.fill(rounded(box, radius), palette::recess);
    canvas.haze_inside(rounded(box, radius), black.faded(0.8), 0.8, 1);
}

void draw_glass(Canvas& canvas, Box box) {
    constexpr double radius = 3;
    draw_lip(canvas, box, radius, 0.35);
    canvas.fill(rounded(box, radius), palette::glass);
    canvas.stroke(rounded(box.grown(-1.5), radius - 1.5), {white.faded(0.02), white.faded(0.1)});
}

void draw_groove(Canvas& canvas, Point from, Point to) {
    const Path cut = line({from + pivot, to + pivot});
    // The light edge lies to the right of a vertical groove and below any other. It goes first so
    // that the cut stays on top.
    canvas.stroke(from.x == to.x ? cut.moved(1, 0) : cut.moved(0, 1), white.faded(0.55));
    canvas.stroke(cut, palette::ink.faded(0.35));
}

void draw_screw(Canvas& canvas, Point centre, double radius, double angle) {
    canvas.fill(circle(centre, radius + 1), {black.faded(0.45), white.faded(0.7)});
    canvas.fill(circle(centre, radius), palette::graphite.bottom);
    canvas.fill(circle(centre, radius - 0.7), palette::polished);
    Path socket{{}, true};
    for (int corner = 0; corner < 6; ++corner) {
        // Corners lie a sixth of a turn apart, so turning by 1/6 gives the same socket.
        socket.points.push_back(polar(centre, radius * 0.5, angle + corner / 6.0));
    }
    canvas.fill(socket, {palette::recess, palette::graphite.top});
}

} // namespace artwork
