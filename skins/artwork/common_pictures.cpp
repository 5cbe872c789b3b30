/*
 * Fills a portfolio with drag markers, push buttons, waveform keys and the parts of a spin. Each
 * function asks the portfolio for a canvas or a strip of frames, then paints them with the key and
 * icon helpers, and a frame's progress or index decides how lit it looks. Strips are placed by
 * counting entries after a first name, so the offsets have to agree with the order of the
 * portfolio's entries.
 */
#include "skins/artwork/common_pictures.h"

#include "skins/artwork/icons.h"
#include "skins/artwork/keys.h"
#include "skins/artwork/palette.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace artwork {
namespace {

// Angles in turns, counter-clockwise from the right.
constexpr double right = 0;
constexpr double up = 0.25;
constexpr double left = 0.5;
constexpr double down = 0.75;

void add_drag_marker(Portfolio& portfolio, std::string_view name, std::initializer_list<double> directions) {
    // The corner lies left of the origin, so its negated x is the distance between them. A corner
    // at -8 gives a reach of 8, a disc of radius 7 and arrowheads of size 3.85 placed 5.5 from the
    // pivot.
    const int reach = -portfolio.corner_of(name, 0).x;
    Canvas& canvas = portfolio.add(name, {0, 0, reach + 1, reach + 1});
    const double radius = std::max(6.5, reach - 1.0);
    canvas.fill(circle(pivot, radius), palette::recess);
    for (const double angle : directions) {
        canvas.fill(arrowhead(polar(pivot, radius - 1.5, angle), angle, std::min(radius * 0.55, 4.0)),
                    palette::lime);
    }
}

void draw_waveform_key(Canvas& canvas, Area key, int waveform, double light) {
    const Box box = Box::of(key);
    const Colour colour = draw_key(canvas, box, light);
    // Ends on a half, so that a thin line fills whole pixels: a key 14 high gets a margin of 3.5.
    const double margin = std::ceil(box.height() / 4) - 0.5;
    canvas.stroke(waveform_path(static_cast<Waveform>(waveform), box.grown(-margin)), colour,
                  1 + 0.2 * light);
}

void draw_step_key(Canvas& canvas, Box box, double direction, double light) {
    const Colour colour = draw_key(canvas, box, light);
    // The nudges put the arrowhead's point on a half pixel either way: 2.5 above the rounded
    // centre for up, 1.5 below it for down. The comparison is exact because callers pass the
    // constant itself.
    const Point middle{box.centre().x, std::round(box.centre().y) + (direction == up ? -0.75 : -0.25)};
    canvas.fill(arrowhead(polar(middle, 1.75, direction), direction, 3.5), colour);
}

} // namespace

void add_markers(Portfolio& portfolio) {
    add_drag_marker(portfolio, "arw_05", {left, right});
    add_drag_marker(portfolio, "arw_06", {up, down});
    add_drag_marker(portfolio, "arw_07", {left, right, up, down});
    for (const auto& frame : portfolio.add_strip("tl_01_0", 2, {0, 0, 6, 6})) {
        draw_lamp(frame.canvas, pivot, 3.5, 1, frame.index == 0 ? palette::amber : palette::lime);
    }
}

void add_button(Portfolio& portfolio, std::string_view first, int nbr_frames, Area key,
                std::string_view legend, const Type& type, int skip) {
    // The extent ends one row below the key, where draw_button lets the shadow fall.
    const Area with_shadow = key.moved_by({0, 1});
    for (const auto& frame : portfolio.add_strip(first, nbr_frames, with_shadow, skip)) {
        const Colour colour = draw_button(frame.canvas, Box::of(key), frame.progress);
        draw_legend(frame.canvas, Box::of(key), legend, type, colour);
    }
}

void add_memory_buttons(Portfolio& portfolio, std::string_view first, int nbr_frames, Area key,
                        const Type& type) {
    for (int button = 0; button < skins::nbr_memory_buttons; ++button) {
        // With 3 frames to a button, the one numbered 3 starts 6 entries after `first`.
        add_button(portfolio, first, nbr_frames, key, std::to_string(button + 1), type, button * nbr_frames);
    }
}

void add_waveform_switch(Portfolio& portfolio, std::string_view first, Area box, Spot key_size) {
    constexpr int nbr_keys = std::size(skins::waveform_of_picture);
    // The reference is held while further pictures are added below, so the portfolio must not move
    // its canvases as it grows. This picture's entry follows those of the lit keys.
    Canvas& unlit = portfolio.add(first, box, nbr_keys);
    for (int index = 0; index < nbr_keys; ++index) {
        // Lit and unlit key share this area, so that one covers the other exactly.
        const Area key = Area{0, 0, key_size.x, key_size.y}.moved_by(portfolio.corner_of(first, index));
        draw_waveform_key(unlit, key, skins::waveform_of_picture[index], 0);
        draw_waveform_key(portfolio.add(first, key, index), key, skins::waveform_of_picture[index], 1);
    }
}

void add_spin(Portfolio& portfolio, std::string_view first, Area column) {
    // Each picture is also the zone that answers to the mouse, so the up key's has to end where the wheel
    // starts.
    const int wheel_end = portfolio.corner_of(first, 0).y;
    // Mirrors wheel_end in the column, which makes both keys equally high: in a column from 0 to
    // 40 with the wheel ending at 25 it starts at 15, leaving 15 for either key.
    const int wheel_start = column.y0 + column.y1 - wheel_end;
    const Box inside = Box::of(column).grown(-1);
    // Down key at entries 0 and 1, wheel at 2 and 3, up key at 4 and 5.
    for (const auto& frame : portfolio.add_strip(first, 2, column)) {
        frame.canvas.fill(rounded(Box::of(column), 3), palette::recess);
        draw_step_key(frame.canvas, {inside.x0, 1.0 * wheel_end, inside.x1, inside.y1}, down, frame.progress);
    }
    for (const auto& frame : portfolio.add_strip(first, 2, {0, 0, column.x1, wheel_end}, 2)) {
        const Box slot = Box::of({column.x0, wheel_start, column.x1, wheel_end});
        frame.canvas.fill(rounded(slot, 0), palette::recess);
        draw_thumbwheel(frame.canvas, slot.grown(-2, -1), frame.progress);
    }
    for (const auto& frame : portfolio.add_strip(first, 2, {0, 0, column.x1, wheel_start}, 4)) {
        // The recess is drawn for the whole column although this picture ends at wheel_start, so
        // only its upper corners come out round and it meets the wheel with a straight edge.
        frame.canvas.fill(rounded(Box::of(column), 3), palette::recess);
        draw_step_key(frame.canvas, {inside.x0, inside.y0, inside.x1, 1.0 * wheel_start}, up, frame.progress);
    }
}

} // namespace artwork
