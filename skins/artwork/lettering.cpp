/*
 * Draws a wordmark out of stroked paths, a round emblem with a wave in it, and the labels of
 * controls. The wordmark needs no typeface: its letters are outlines in a unit square, which are
 * scaled into a cell that moves on by one pitch per letter. Labels are set as ordinary text
 * instead.
 */
#include "skins/artwork/lettering.h"

#include "skins/artwork/palette.h"

#include <algorithm>
#include <cmath>

namespace artwork {
namespace {

/// The strokes of one letter, in a square from (0, 0) to (1, 1).
using Strokes = std::vector<Path>;

std::vector<Strokes> wordmark_letters() {
    const Strokes e = {line({{0, 0}, {1, 0}}), line({{0, 0.5}, {0.8, 0.5}}), line({{0, 1}, {1, 1}})};
    // Half a circle, from its top at (0.72, 0) over the right to (0.72, 0.56). The points added
    // before it make the stem and top bar, those after it the way back and the leg, so the letter
    // is one unbroken stroke.
    Path bowl = arc({0.72, 0.28}, 0.28, 0.25, -0.25);
    bowl.points.insert(bowl.points.begin(), {{0, 1}, {0, 0}});
    bowl.points.push_back({0.45, 0.56});
    bowl.points.push_back({1, 1});
    // Shares below 0 or above 1 let a letter reach beyond its cell.
    return {
        {line({{-0.05, 0}, {0.5, 1}, {1.05, 0}})},
        e,
        {line({{0, 0}, {0, 1}, {1, 1}})},
        {line({{-0.25, 0}, {1, 0}}), line({{0.37, 0}, {0.37, 1}})},
        {bowl},
        {line({{-0.05, 1}, {0.5, 0}, {1.05, 1}})},
        {line({{0, 1}, {0, 0}, {1, 1}, {1, 0}})},
        e,
    };
}

} // namespace

void draw_wordmark(Canvas& canvas, Point top_left, double height) {
    // Whole pixels keep the strokes equally sharp in each letter. A height of 24 gives a weight of
    // 4, a width of 16 and a pitch of 26.
    const double weight = std::round(height / 6);
    const double letter_width = std::round(height * 0.66);
    const double pitch = std::round(height * 1.07);
    // Strokes spread half their weight to either side, so the cell is inset by that much to keep
    // the upright letters within `height`.
    Box cell =
        Box{0, 0, letter_width, height - weight}.moved(top_left.x + weight / 2, top_left.y + weight / 2);
    for (Strokes& letter : wordmark_letters()) {
        for (Path& path : letter) {
            for (Point& point : path.points) {
                // Replaces the shares by canvas positions, which the second loop then uses.
                point = cell.at(point.x, point.y);
            }
            canvas.stroke(path.moved(0, 1), palette::white.faded(0.7), weight);
        }
        // The ink waits until the letter's pale copies, one pixel lower, are all down; otherwise a
        // later stroke's copy would cut across finished ink.
        for (const Path& path : letter) {
            canvas.stroke(path, palette::ink, weight);
        }
        cell = cell.moved(pitch, 0);
    }
}

void draw_emblem(Canvas& canvas, Point centre, double radius, Colour colour) {
    const double weight = std::max(1.0, radius / 10);
    const auto chirp = [](double x) {
        // The wave quickens from 1 to 4 cycles per unit of x, and the root of a half sine brings
        // it to zero at both ends. std::abs keeps a rounding error there from handing the root a
        // negative number.
        return sin_turns(x + 1.5 * x * x) * std::sqrt(std::abs(sin_turns(x / 2)));
    };
    canvas.stroke(circle(centre, radius), colour, weight);
    canvas.stroke(plot(Box::around(centre, radius * 0.78, radius * 0.5), chirp), colour, weight);
}

void draw_label(Canvas& canvas, std::string_view text, const Placement& control, double baseline) {
    // Centred on the control as it stands on the screen, whatever the text's width; the height is
    // the caller's choice.
    canvas.text(text, {Box::of(control.screen_box()).centre().x, baseline}, type::label, palette::ivory);
}

} // namespace artwork
