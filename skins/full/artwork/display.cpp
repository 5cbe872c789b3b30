/*
 * Draws the parameter display in two layers: the window with its invitation goes into the panel
 * picture, and a strip of cards is made to lie over the invitation. Both count from the name box's
 * position, so the emblem and the two lines of the invitation sit where a card has its figure and
 * text. The table of cards pairs each section and name with a function that draws the figure, and
 * the frame's index picks the row. The figures share helpers for glowing lines, arrows, bars and
 * envelopes.
 */
#include "skins/full/artwork/display.h"

#include "skins/artwork/icons.h"
#include "skins/artwork/lettering.h"
#include "skins/artwork/palette.h"
#include "skins/artwork/surfaces.h"
#include "skins/full/layout.h"

#include <cmath>
#include <iterator>

namespace artwork::full {
namespace {

namespace layout = skins::full::layout;

constexpr Colour bright = palette::phosphor;
constexpr Colour dim = mix(palette::glass, palette::phosphor, 0.4);
constexpr Colour caption = mix(palette::glass, palette::phosphor, 0.7);

// From the name box's position. The card is what all eleven pictures can cover, whatever their origins.
constexpr Box card{-26, -30, 28, 31};
// 49 wide and 28 high, inside the card. The drawings give places as shares of it, so 0.1 across is
// 4.9 pixels.
constexpr Box figure{-23.5, -27.5, 25.5, 0.5};
constexpr Point first_line{1, 14};
constexpr Point second_line{1, 27};

// The wide faint stroke is the glow and has to come first, so that the crisp line lies on top.
void trace(Canvas& canvas, const Path& path) {
    canvas.stroke(path, bright.faded(0.15), 3.5);
    canvas.stroke(path, bright, 1.3);
}

/// A line with an arrowhead at its end.
void draw_arrow(Canvas& canvas, Point from, double angle, double length) {
    canvas.stroke(spoke(from, angle, 0, length - 2), bright);
    canvas.fill(arrowhead(polar(from, length, angle), angle, 3), bright);
}

// Angles are in turns, so adding 0.5 points the second arrow the opposite way. The length counts
// from tip to tip.
void draw_span(Canvas& canvas, Point middle, double angle, double length) {
    draw_arrow(canvas, middle, angle, length / 2);
    draw_arrow(canvas, middle, angle + 0.5, length / 2);
}

/// A bar that stands on the figure's floor; place and height are shares of the figure.
void draw_bar(Canvas& canvas, double place, double height, Colour colour) {
    // Rounding puts the bar on whole pixels, 3 wide: a place of 0.1 gives -23.5 + 4.9 = -18.6, so
    // the bar runs from -20 to -17.
    const Point top = figure.at(place, 1 - height);
    canvas.fill(rounded({std::round(top.x) - 1, top.y, std::round(top.x) + 2, figure.y1 + 0.5}, 1), colour);
}

void draw_mix(Canvas& canvas) {
    canvas.stroke(plot(figure, [](double x) { return cos_turns(x / 2); }), dim, 1.3);
    trace(canvas, plot(figure, [](double x) { return -cos_turns(x / 2); }));
}

void draw_shift(Canvas& canvas) {
    // Each bright bar stands 0.15 of the width to the right of its dim partner at the same height,
    // since a frequency shift moves all partials by the same amount.
    for (int partial = 0; partial < 3; ++partial) {
        draw_bar(canvas, 0.05 + 0.36 * partial, 0.7 - 0.2 * partial, dim);
        draw_bar(canvas, 0.2 + 0.36 * partial, 0.7 - 0.2 * partial, bright);
    }
    draw_arrow(canvas, figure.at(0.4, 0) + Point{0, 3}, 0, 24);
}

void draw_period(Canvas& canvas) {
    const Box wave{figure.x0, figure.y0 + 8, figure.x1, figure.y1};
    // Two whole periods, with peaks at 0.25 and 0.75 of the width. They are 24.5 pixels apart, so
    // the span of 26.5 centred between them marks one period.
    canvas.stroke(plot(wave, [](double x) { return -cos_turns(2 * x); }), caption, 1.3);
    draw_span(canvas, figure.at(0.5, 0) + Point{0, 2}, 0, figure.width() / 2 + 2);
}

void draw_depth(Canvas& canvas) {
    const Box wave{figure.x0, figure.y0, figure.x1 - 9, figure.y1};
    canvas.stroke(plot(wave, [](double x) { return 0.4 * sin_turns(x); }), dim, 1.3);
    trace(canvas, plot(wave, sin_turns));
    draw_span(canvas, figure.at(1, 0.5) + Point{-2, 0}, 0.25, figure.height());
}

void draw_waveforms(Canvas& canvas) {
    // The moves of 29 and 18 bring the cell flush with the figure's far edges: 20 + 29 = 49 and 10
    // + 18 = 28.
    const Box cell{figure.x0, figure.y0, figure.x0 + 20, figure.y0 + 10};
    trace(canvas, waveform_path(Waveform::sine, cell));
    trace(canvas, waveform_path(Waveform::square, cell.moved(29, 0)));
    trace(canvas, waveform_path(Waveform::ramp_up, cell.moved(0, 18)));
    trace(canvas, waveform_path(Waveform::random, cell.moved(29, 18)));
}

/// An envelope, bright from `from` to `to` (shares of its length).
void draw_envelope(Canvas& canvas, double peak, double from, double to) {
    // Stretches the level from 0..1 to -1..1, so that the curve uses the full height of the
    // figure.
    const auto level = [&](double x) { return 2 * envelope_level(x, peak) - 1; };
    canvas.stroke(plot(figure, level), dim, 1.3);
    const Box part{figure.at(from, 0).x, figure.y0, figure.at(to, 0).x, figure.y1};
    // plot counts x from 0 to 1 within the narrower box, so lerp turns it back into a place on the
    // whole envelope. Without it the bright part would be a squeezed copy of the entire curve
    // instead of lying on the dim one.
    trace(canvas, plot(part, [&](double x) { return level(std::lerp(from, to, x)); }));
}

void draw_env_amount(Canvas& canvas) {
    draw_envelope(canvas, 0.25, 0, 1);
    draw_span(canvas, figure.at(1, 0.42) + Point{-4, 0}, 0.25, 22);
}

void draw_attack(Canvas& canvas) {
    draw_envelope(canvas, 0.45, 0, 0.45);
}

void draw_release(Canvas& canvas) {
    draw_envelope(canvas, 0.2, 0.2, 1);
}

void draw_fork(Canvas& canvas) {
    const Point hinge = figure.at(0.3, 0.5);
    const Point upper = figure.at(0.68, 0) + Point{0, 4};
    const Point lower = figure.at(0.68, 1) + Point{0, -4};
    canvas.stroke(line({lower, {figure.x1, lower.y}}), dim, 1.3);
    canvas.fill(circle(lower, 2.5), dim);
    trace(canvas, line({figure.at(0, 0.5), hinge, upper, {figure.x1, upper.y}}));
    canvas.fill(circle(hinge, 2.5), bright);
    canvas.fill(circle(upper, 2.5), bright);
}

void draw_delay_time(Canvas& canvas) {
    draw_bar(canvas, 0.1, 1, caption);
    draw_bar(canvas, 0.88, 0.7, bright);
    draw_span(canvas, figure.at(0.5, 0.5) + Point{0, 4}, 0, 31);
}

void draw_echoes(Canvas& canvas) {
    for (int echo = 0; echo < 7; ++echo) {
        // The bars step by 7 whole pixels, so the rounding in draw_bar keeps their gaps equal. The
        // last has 0.74^6, about 0.16 of the height, or 4.6 pixels.
        draw_bar(canvas, (1.5 + 7 * echo) / figure.width() + 0.03, std::pow(0.74, echo),
                 echo == 0 ? dim : bright);
    }
}

// Row n is drawn into the nth picture counted from tb_02_00, so the order has to stay that of the
// parameters and the number of rows that of the pictures in the table.
const struct {
    const char* section;
    const char* name;
    void (*draw_figure)(Canvas&);
} cards[] = {
    {"MIX", "Dry/Wet", draw_mix},        {"SHIFT", "Amount", draw_shift},
    {"LFO", "Period", draw_period},      {"LFO", "Depth", draw_depth},
    {"LFO", "Waveform", draw_waveforms}, {"ENVELOPE", "Amount", draw_env_amount},
    {"ENVELOPE", "Attack", draw_attack}, {"ENVELOPE", "Release", draw_release},
    {"DELAY", "Routing", draw_fork},     {"DELAY", "Time", draw_delay_time},
    {"DELAY", "Feedback", draw_echoes},
};

} // namespace

void draw_display(Canvas& panel, Box window) {
    draw_glass(panel, window);
    const Box gleam{window.x0 + 2, window.y0 + 2, window.x1 - 2, window.y0 + 28};
    panel.fill(rounded(gleam, 1.5), {palette::white.faded(0.1), palette::white.faded(0)});
    panel.text("PARAMETER", {window.centre().x, window.y0 + 17}, type::label, caption);
    for (const double y : {window.y0 + 25.5, layout::value_box.screen_box().y0 - 2.5}) {
        panel.stroke(line({{window.x0 + 8, y}, {window.x1 - 8, y}}), dim.faded(0.6));
    }

    const Point origin = screen_pivot(layout::name_box) + Point{-0.5, -0.5};
    draw_emblem(panel, origin + figure.centre(), 14, caption);
    panel.text("Touch a", origin + first_line + Point{0, 1}, {Weight::regular, 9}, caption);
    panel.text("control", origin + second_line + Point{0, -1}, {Weight::regular, 9}, caption);
}

void add_parameter_cards(Portfolio& portfolio) {
    for (const auto& frame : portfolio.add_strip("tb_02_00", std::size(cards), layout::name_box.box)) {
        const auto& parameter = cards[frame.index];
        // The fill comes before the figure and text because it has to cover the invitation on the
        // panel underneath.
        frame.canvas.fill(rounded(card, 0), palette::glass);
        parameter.draw_figure(frame.canvas);
        frame.canvas.text(parameter.section, first_line, type::label, caption);
        frame.canvas.text(parameter.name, second_line, {Weight::medium, 10}, bright);
    }
}

} // namespace artwork::full
