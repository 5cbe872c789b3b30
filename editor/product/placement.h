#pragma once

// The terms in which a skin says where things are, in pixels. The editor places its controls by them and the
// artwork paints the panel around them, so they depend on neither.
namespace skins {

struct Spot {
    int x;
    int y;
};

/// Half-open rectangle.
struct Area {
    int x0;
    int y0;
    int x1;
    int y1;

    friend constexpr bool operator==(const Area&, const Area&) = default;

    constexpr int width() const { return x1 - x0; }
    constexpr int height() const { return y1 - y0; }
    constexpr Area moved_by(Spot offset) const {
        return {x0 + offset.x, y0 + offset.y, x1 + offset.x, y1 + offset.y};
    }
};

/// Where a control sits.
struct Placement {
    Area cell;     ///< On the screen.
    Spot position; ///< From the cell's top-left corner.
    Area box;      ///< What is hit-tested and repainted, from the position.

    constexpr Spot screen_position() const { return {cell.x0 + position.x, cell.y0 + position.y}; }
    constexpr Area screen_box() const { return box.moved_by(screen_position()); }
};

/// How a knob's pointer turns, in turns counter-clockwise from three o'clock.
inline constexpr float knob_angle_start = 0.625F;
inline constexpr float knob_angle_span = -0.75F;

inline constexpr int nbr_memory_buttons = 8;

/// The waveform that each picture of the waveform switch selects: two rows of five, in reading order.
inline constexpr int waveform_of_picture[] = {0, 1, 2, 7, 9, 3, 5, 4, 6, 8};

} // namespace skins
