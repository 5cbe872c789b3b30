/*
 * Paints a knob in separate parts around the pivot: shadow, fluted grip, metal cap, scale,
 * polarity signs and halo. The grip is a height model whose slope towards a fixed light becomes
 * the colour of each pixel, while the cap's shine depends on angle and distance alone. The grip
 * fills its whole outline, so the cap has to be drawn after it. Angles are in turns,
 * counter-clockwise from the right.
 */
#include "skins/artwork/knobs.h"

#include "skins/artwork/palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artwork {
namespace {

using palette::black;
using palette::white;

/// Whence the light comes, seen from above.
constexpr double light_angle = 0.31;

double radius_of(Point point) {
    return std::hypot(point.x - pivot.x, point.y - pivot.y);
}

// The y difference is reversed because rows count downwards; a point straight above the pivot
// gives 0.25. Results run from -0.5 to 0.5.
double angle_of(Point point) {
    return std::atan2(pivot.y - point.y, point.x - pivot.x) / (2 * std::numbers::pi);
}

/// The shape of a grip: a shallow cone with rounded shoulders and scallops cut out between its ridges.
struct Grip {
    // Measured to the ridges; the scallops lie inside it.
    double radius;
    int nbr_ridges;
    double ridge_angle;

    double edge_at(double angle) const {
        constexpr double scallop_depth = 0.1;
        constexpr double ridge_share = 0.25;
        // 0 on a ridge and 1 midway between two. With no ridges it stays 0, which leaves a plain
        // circle.
        const double between = (1 - cos_turns((angle - ridge_angle) * nbr_ridges)) / 2;
        // The first quarter of that range is not cut, so a ridge has some breadth.
        const double cut = std::max(0.0, (between - ridge_share) / (1 - ridge_share));
        // The cut deepens fast and then levels out: halfway it has three quarters of its depth. A
        // radius of 20 shrinks to 18 at the deepest point.
        return radius * (1 - scallop_depth * cut * (2 - cut));
    }

    double height_at(Point point) const {
        constexpr double shoulder = 1.4;
        const double inside = edge_at(angle_of(point)) - radius_of(point);
        // The cone falls by 0.2 per pixel. The second term rounds the shoulder: it takes off 2.1
        // at the edge, 0.77 at 1.4 pixels inside, and soon nothing worth seeing.
        return -0.2 * radius_of(point) - 1.5 * shoulder * std::exp(-inside / shoulder);
    }

    /// From -1 to 1: how far the surface leans towards the light.
    double lean_at(Point point) const {
        constexpr double step = 0.3;
        const auto slope_along = [&](double angle) {
            // Height behind minus height ahead, over the distance between them: positive where the
            // surface falls away in that direction and so faces it.
            return (height_at(polar(point, -step, angle)) - height_at(polar(point, step, angle))) /
                   (2 * step);
        };
        const double along = slope_along(light_angle);
        const double across = slope_along(light_angle + 0.25);
        // The part of the surface's unit normal that points to the light. Level ground gives 0,
        // and even a steep slope stays within -1 and 1.
        return along / std::sqrt(1 + along * along + across * across);
    }

    Path outline() const {
        constexpr int nbr_points = 280;
        Path path{{}, true};
        for (int i = 0; i < nbr_points; ++i) {
            // Starting on a ridge turns the polygon's corners along with the grip, so its outline
            // keeps its shape from frame to frame.
            const double angle = ridge_angle + 1.0 * i / nbr_points;
            path.points.push_back(polar(pivot, edge_at(angle), angle));
        }
        return path;
    }
};

} // namespace

double pointer_angle(double value) {
    return skins::knob_angle_start + skins::knob_angle_span * value;
}

void draw_knob_shadow(Canvas& canvas, double radius) {
    // The negative distance moves the shadow away from the light: for a radius of 20 by 3.8
    // pixels, with a blur of 1.7.
    canvas.haze(circle(polar(pivot, -radius * 0.19, light_angle), radius * 0.92), black.faded(0.6),
                radius * 0.085);
}

void draw_knob_grip(Canvas& canvas, double radius, int nbr_ridges, double angle) {
    const Grip rim{radius, nbr_ridges, angle};
    // The 0.7 pixels by which the rim is larger remain as a dark outline.
    const Grip grip{radius - 0.7, nbr_ridges, angle};
    canvas.fill(rim.outline(), black.faded(0.85));
    canvas.shade(grip.outline(), [&](Point point) {
        const double lean = grip.lean_at(point);
        const Colour body = palette::graphite.bottom.lit_by(1.08 + 0.85 * lean);
        // Whitens slopes that face the light, by up to a half. Leans below 0 are cut off first,
        // since std::pow gives NaN for a negative base with a fractional exponent.
        return mix(body, white, 0.5 * std::pow(std::max(lean, 0.0), 2.5));
    });
}

void draw_knob_cap(Canvas& canvas, double radius) {
    canvas.fill(circle(pivot, radius + 0.8), black.faded(0.8));
    // Drawn a pixel larger than the face that follows, so its gradient survives as a bevelled
    // edge.
    canvas.fill(circle(pivot, radius), {white, palette::polished.bottom.lit_by(0.65)});
    canvas.shade(circle(pivot, radius - 1), [&](Point point) {
        // Turning marks throw the light into two opposite fans, which merge where they get thinner than a
        // pixel.
        const double from_light = angle_of(point) - light_angle;
        // Two cycles per turn make a fan towards the light and one opposite: the sum is 0.5 there
        // and -0.22 a quarter turn away.
        const double fans = 0.36 * cos_turns(2 * from_light) + 0.14 * cos_turns(4 * from_light);
        const double contrast = std::min(radius_of(point) / 2.5, 1.0);
        const double marks = 0.04 * cos_turns(radius_of(point) / 2.3);
        // Full contrast gives about 1.08 towards the light, 0.88 opposite and 0.26 at the sides,
        // before the faint rings. Above 1 mix simply goes on past the brighter colour.
        const double shine = 0.48 + contrast * (fans + 0.1 * cos_turns(from_light)) + marks;
        return mix(palette::polished.bottom.lit_by(0.88), palette::polished.top, shine);
    });
}

void draw_knob_scale(Canvas& canvas, Point centre, double inner_radius, double outer_radius, Colour colour) {
    constexpr int nbr_steps = 10;
    for (int step = 0; step <= nbr_steps; ++step) {
        // True for steps 0, 5 and 10.
        const bool strong = step % (nbr_steps / 2) == 0;
        canvas.stroke(spoke(centre, pointer_angle(1.0 * step / nbr_steps), inner_radius, outer_radius),
                      colour.faded(strong ? 1 : 0.6), strong ? 1.3 : 1);
    }
}

void draw_knob_polarity(Canvas& canvas, Point centre, double offset) {
    constexpr double arm = 2;
    const Point minus = centre + Point{-offset, -offset};
    const Point plus = centre + Point{offset, -offset};
    // From -arm to arm a spoke passes through its centre, so one call makes a whole bar.
    canvas.stroke(spoke(minus, 0, -arm, arm), palette::mist);
    canvas.stroke(spoke(plus, 0, -arm, arm), palette::mist);
    canvas.stroke(spoke(plus, 0.25, -arm, arm), palette::mist);
}

void draw_knob_halo(Canvas& canvas, double radius) {
    const Path halo = arc(pivot, radius, pointer_angle(0), pointer_angle(1));
    // Widest and faintest first: the layers add up towards the line, which stays crisp on top.
    canvas.stroke(halo, palette::lime.faded(0.1), 5);
    canvas.stroke(halo, palette::lime.faded(0.18), 3);
    canvas.stroke(halo, palette::lime, 1.4);
}

} // namespace artwork
