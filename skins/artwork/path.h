#pragma once

#include "editor/product/placement.h"

#include <functional>
#include <initializer_list>
#include <vector>

// Geometry in pixels, y downwards. Whole numbers lie between pixels, so a crisp line of width 1 runs along
// halves. Angles are in turns, counter-clockwise from three o'clock, as the knobs have them.
namespace artwork {

using skins::Area;
using skins::Placement;
using skins::Spot;

struct Point {
    double x;
    double y;
};

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

/// The middle of a control's origin pixel, about which the toolkit turns its pictures.
inline constexpr Point pivot{0.5, 0.5};

constexpr Point screen_pivot(const Placement& control) {
    return pivot + Point{1.0 * control.screen_position().x, 1.0 * control.screen_position().y};
}

Point polar(Point centre, double radius, double angle);
double sin_turns(double angle);
double cos_turns(double angle);

struct Box {
    double x0;
    double y0;
    double x1;
    double y1;

    static constexpr Box of(Area area) {
        return {1.0 * area.x0, 1.0 * area.y0, 1.0 * area.x1, 1.0 * area.y1};
    }
    static constexpr Box around(Point centre, double half_width, double half_height) {
        return {centre.x - half_width, centre.y - half_height, centre.x + half_width, centre.y + half_height};
    }

    constexpr double width() const { return x1 - x0; }
    constexpr double height() const { return y1 - y0; }
    /// The point at these shares of the width and the height.
    constexpr Point at(double across, double down) const {
        return {x0 + across * width(), y0 + down * height()};
    }
    constexpr Point centre() const { return at(0.5, 0.5); }
    constexpr Box grown(double dx, double dy) const { return {x0 - dx, y0 - dy, x1 + dx, y1 + dy}; }
    constexpr Box grown(double margin) const { return grown(margin, margin); }
    constexpr Box moved(double dx, double dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

/// A chain of straight pieces; curves are cut finely enough not to show them.
struct Path {
    std::vector<Point> points;
    bool closed = false;

    Path moved(double dx, double dy) const;
    Box bounds() const;
};

/// A level from -1 (bottom) to 1 (top) for each position from 0 (left) to 1 (right).
using Signal = std::function<double(double)>;

Path line(std::initializer_list<Point> points);
Path polygon(std::initializer_list<Point> points);
Path arc(Point centre, double radius, double from_angle, double to_angle);
Path circle(Point centre, double radius);
Path rounded(Box box, double radius);
/// A piece of a ray from `centre`.
Path spoke(Point centre, double angle, double from_radius, double to_radius);
/// A triangle that points along `angle`, twice as wide as it is long.
Path arrowhead(Point tip, double angle, double length);
Path plot(Box box, const Signal& signal);

} // namespace artwork
