#pragma once

#include <algorithm>
#include <limits>

namespace pengui {

/// Marks a coordinate that has not been set.
inline constexpr int unset_coordinate = std::numeric_limits<int>::min();

/// A position, an offset or a size in pixels: x to the right, y downward.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, Point b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Point operator*(Point a, int factor) { return {a.x * factor, a.y * factor}; }
};

/// With a unit vector for `a`: how far `b` goes in that direction.
constexpr int dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

/// Half-open: x1 and y1 lie outside. One without width and height stands for the point (x0, y0).
struct Rect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    static constexpr Rect at(Point corner, Point size = {}) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }

    constexpr Point top_left() const { return {x0, y0}; }
    constexpr Point bottom_right() const { return {x1, y1}; }
    constexpr int width() const { return x1 - x0; }
    constexpr int height() const { return y1 - y0; }
    constexpr Point size() const { return {width(), height()}; }

    constexpr bool is_point() const { return x0 == x1 && y0 == y1; }
    /// Holds no pixel.
    constexpr bool is_empty() const { return x0 >= x1 || y0 >= y1; }
    constexpr bool contains(Point p) const { return x0 <= p.x && p.x < x1 && y0 <= p.y && p.y < y1; }

    /// Touching edges do not overlap.
    constexpr bool overlaps(const Rect& other) const {
        return other.x1 > x0 && other.x0 < x1 && other.y1 > y0 && other.y0 < y1;
    }

    /// The common part; empty, and possibly inverted, when there is none.
    constexpr Rect intersection(const Rect& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                std::min(y1, other.y1)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    friend constexpr Rect operator+(const Rect& r, Point p) {
        return {r.x0 + p.x, r.y0 + p.y, r.x1 + p.x, r.y1 + p.y};
    }
    friend constexpr Rect operator-(const Rect& r, Point p) {
        return {r.x0 - p.x, r.y0 - p.y, r.x1 - p.x, r.y1 - p.y};
    }
};

inline constexpr Rect unset_rect{unset_coordinate, unset_coordinate, unset_coordinate, unset_coordinate};

/// The area of a message that is meant for every node and control.
inline constexpr Rect broadcast_area{-32000, -32000, 32000, 32000};

} // namespace pengui
