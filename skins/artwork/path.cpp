/*
 * Turns shapes into lists of points. Curves go through `trace`, which samples a function from 0 to
 * 1: `arc` feeds it points from `polar`, `circle` and `rounded` are put together from arcs, and
 * `plot` feeds it a signal.
 */
#include "skins/artwork/path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artwork {
namespace {

constexpr double radians_per_turn = 2 * std::numbers::pi;
constexpr double pieces_per_turn = 96;
constexpr double pieces_per_pixel = 8;

/// Follows `point_at` from 0 to 1.
Path trace(double nbr_pieces, const std::function<Point(double)>& point_at) {
    // At least one piece, so that the division below holds and both ends are included. A quarter
    // turn takes 24 pieces and gives 25 points.
    const int last = std::max(1, static_cast<int>(std::ceil(nbr_pieces)));
    Path path;
    for (int i = 0; i <= last; ++i) {
        path.points.push_back(point_at(1.0 * i / last));
    }
    return path;
}

} // namespace

double sin_turns(double angle) {
    return std::sin(angle * radians_per_turn);
}

double cos_turns(double angle) {
    return std::cos(angle * radians_per_turn);
}

Point polar(Point centre, double radius, double angle) {
    // The sine is negated because y grows downwards: a quarter turn leads up.
    return centre + Point{radius * cos_turns(angle), -radius * sin_turns(angle)};
}

Path Path::moved(double dx, double dy) const {
    Path result = *this;
    for (Point& point : result.points) {
        point = point + Point{dx, dy};
    }
    return result;
}

Box Path::bounds() const {
    // Starts from the first point, so the path must not be empty.
    Box box = Box::around(points.front(), 0, 0);
    for (const Point point : points) {
        box = {std::min(box.x0, point.x), std::min(box.y0, point.y), std::max(box.x1, point.x),
               std::max(box.y1, point.y)};
    }
    return box;
}

Path line(std::initializer_list<Point> points) {
    return {points, false};
}

Path polygon(std::initializer_list<Point> points) {
    return {points, true};
}

Path arc(Point centre, double radius, double from_angle, double to_angle) {
    return trace(std::abs(to_angle - from_angle) * pieces_per_turn,
                 [&](double share) { return polar(centre, radius, std::lerp(from_angle, to_angle, share)); });
}

Path circle(Point centre, double radius) {
    return {arc(centre, radius, 0, 1).points, true};
}

Path rounded(Box box, double radius) {
    const Box centres = box.grown(-radius);
    Path path{{}, true};
    double angle = 0;
    // The corners go counter-clockwise from the top right, in step with `angle`; joining their
    // ends makes the straight sides.
    for (const Point centre : {centres.at(1, 0), centres.at(0, 0), centres.at(0, 1), centres.at(1, 1)}) {
        const Path corner = arc(centre, radius, angle, angle + 0.25);
        path.points.insert(path.points.end(), corner.points.begin(), corner.points.end());
        angle += 0.25;
    }
    return path;
}

Path spoke(Point centre, double angle, double from_radius, double to_radius) {
    return line({polar(centre, from_radius, angle), polar(centre, to_radius, angle)});
}

Path arrowhead(Point tip, double angle, double length) {
    // A negative radius steps back from the tip. With the tip at (0, 0), angle 0 and length 2, the
    // base is (-2, 0) and its corners are (-2, -2) and (-2, 2).
    const Point base = polar(tip, -length, angle);
    return polygon({tip, polar(base, length, angle + 0.25), polar(base, length, angle - 0.25)});
}

Path plot(Box box, const Signal& signal) {
    // Level 1 lands on the top edge, 0 in the middle and -1 on the bottom edge.
    return trace(box.width() * pieces_per_pixel, [&](double x) { return box.at(x, (1 - signal(x)) / 2); });
}

} // namespace artwork
