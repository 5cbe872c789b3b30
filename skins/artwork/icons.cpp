/*
 * Supplies small line drawings: waveforms as paths for the caller to stroke, a routing diagram and
 * a padlock painted straight onto a canvas, and the formula of an envelope curve. Waveforms with
 * corners are given as shares of the box, counted from its top left, while the curved ones are
 * functions handed to plot.
 */
#include "skins/artwork/icons.h"

#include <cmath>

namespace artwork {
namespace {

/// Joins corners that are given as shares of the box, each moved to the middle of its pixel.
Path corners(Box box, std::initializer_list<Point> shares) {
    Path path;
    for (const Point share : shares) {
        const Point point = box.at(share.x, share.y);
        // Level and upright strokes one pixel wide would otherwise spread over two rows or
        // columns.
        path.points.push_back(Point{std::floor(point.x), std::floor(point.y)} + pivot);
    }
    return path;
}

} // namespace

Path waveform_path(Waveform waveform, Box box) {
    switch (waveform) {
    case Waveform::sine:
        return plot(box, sin_turns);
    case Waveform::triangle:
        // Shares of the height count downwards, so this starts halfway, peaks at a quarter of the
        // width and is lowest at three quarters.
        return line({box.at(0, 0.5), box.at(0.25, 0), box.at(0.75, 1), box.at(1, 0.5)});
    case Waveform::square:
        return corners(box, {{0, 0.5}, {0, 0}, {0.5, 0}, {0.5, 1}, {1, 1}, {1, 0.5}});
    case Waveform::ramp_up:
        return corners(box, {{0, 1}, {1, 0}, {1, 1}});
    case Waveform::cos_up:
        // Halving x fits half a cycle into the box: the value climbs from -1 to 1 in a smooth S.
        return plot(box, [](double x) { return -cos_turns(x / 2); });
    case Waveform::ramp_down:
        return corners(box, {{0, 1}, {0, 0}, {1, 1}});
    case Waveform::cos_down:
        return plot(box, [](double x) { return cos_turns(x / 2); });
    case Waveform::random:
        return corners(
            box, {{0, 0.7}, {0.25, 0.7}, {0.25, 0}, {0.5, 0}, {0.5, 1}, {0.75, 1}, {0.75, 0.35}, {1, 0.35}});
    case Waveform::brown_noise:
        return line({box.at(0, 0.8), box.at(0.14, 0.3), box.at(0.28, 0.7), box.at(0.46, 0), box.at(0.64, 1),
                     box.at(0.82, 0.35), box.at(1, 0.65)});
    case Waveform::red_noise:
        return plot(
            box, [](double x) { return 0.55 * sin_turns(0.9 * x - 0.05) + 0.5 * sin_turns(2.2 * x - 0.1); });
    }
    // Reached only by a value that is none of the shapes above; the empty path draws nothing.
    return {};
}

void draw_routing(Canvas& canvas, Routing routing, Point centre, Colour colour) {
    const auto at = [&](double x, double y) { return centre + Point{x, y}; };
    constexpr double through = -4;
    constexpr double loop = 4;
    const bool direct = routing == Routing::direct;
    const Box delay = Box::around(at(direct ? -1 : -5, loop), direct ? 3 : 2, 2);
    const Box shifter = Box::around(direct ? at(-1, through) : at(2, loop), direct ? 3.5 : 2.5, 2.5);

    canvas.stroke(line({at(-13, through), at(11, through)}), colour);
    canvas.fill(arrowhead(at(14, through), 0, 3.5), colour);
    // The loop leaves the upper line at x = 7 and returns to it at x = -10. Both lines stop at the
    // delay's edges, which keeps that block hollow.
    canvas.stroke(line({at(7, through), at(7, loop), delay.at(1, 0.5)}), colour);
    canvas.stroke(line({delay.at(0, 0.5), at(-10, loop), at(-10, through)}), colour);
    canvas.stroke(rounded(delay, 0), colour);
    // Comes last, to cover the line that runs beneath it: the upper one for direct, otherwise the
    // loop between the delay and x = 7.
    canvas.fill(rounded(shifter, 0.5), colour);
}

double envelope_level(double x, double peak) {
    return x < peak ? sin_turns(x / peak / 4) : std::exp(-3.5 * (x - peak) / (1 - peak));
}

void draw_padlock(Canvas& canvas, Point centre, Colour colour) {
    canvas.stroke(rounded(Box::around(centre + Point{0, -1}, 2, 3), 2), colour);
    // The body hides the lower part of the ring, of which only the shackle stays visible.
    canvas.fill(rounded(Box::around(centre + Point{0, 2}, 3.5, 2.5), 1), colour);
}

} // namespace artwork
