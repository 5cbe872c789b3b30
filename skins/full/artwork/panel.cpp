/*
 * Paints the fixed background of the full skin in screen coordinates: chassis, rails, nameplate,
 * modules, legends and illustrations. draw_panel runs one function per region, and these take the
 * controls' places from the layout, so labels, scales and windows follow when a control moves. The
 * module boxes and most text baselines are numbers set here and have to be adjusted along with the
 * layout. The curves are functions of x from 0 to 1 that plot maps onto a box.
 */
#include "skins/full/artwork/panel.h"

#include "skins/artwork/icons.h"
#include "skins/artwork/knobs.h"
#include "skins/artwork/lettering.h"
#include "skins/artwork/palette.h"
#include "skins/artwork/surfaces.h"
#include "skins/full/artwork/display.h"
#include "skins/full/layout.h"

#include <algorithm>
#include <cmath>

namespace artwork::full {
namespace {

namespace layout = skins::full::layout;

// The modules follow the controls rather than the cells, between two rails of bare chassis.
constexpr double rail = 26;
// 354 on a screen 380 wide. Neighbouring modules leave 2 pixels of chassis between them, such as
// 114 to 116 or 127 to 129.
constexpr double far_rail = layout::screen.x1 - rail;
constexpr Box tempo_module{rail, 87, 114, 214};
constexpr Box mix_module{116, 87, 262, 127};
constexpr Box shift_module{116, 129, 262, 214};
constexpr Box display_window{264, 87, far_rail, 214};
constexpr Box delay_module{rail, 216, far_rail, 293};
constexpr Box env_module{rail, 295, far_rail, 368};
constexpr Box lfo_module{rail, 370, far_rail, 445};

void draw_rails(Canvas& canvas) {
    // Grows with each screw, so the four are turned differently, from 0.03 to 0.18.
    double angle = 0.03;
    for (const double x : {rail / 2, far_rail + rail / 2}) {
        for (const double y : {tempo_module.y0 + 10, lfo_module.y1 - 10}) {
            draw_screw(canvas, {x, y}, 4.5, angle);
            angle += 0.05;
        }
        for (const double offset : {-5, -1, 3}) {
            draw_groove(canvas, {x + offset, tempo_module.y0 + 24}, {x + offset, lfo_module.y1 - 25});
        }
    }
}

void draw_nameplate(Canvas& canvas) {
    canvas.text("QUARVEL", {rail, 25}, {Weight::bold, 9, 2}, palette::teal, Align::left);
    draw_wordmark(canvas, {rail, 33}, 16);
    canvas.text("Stereo frequency shifter", {rail, 66}, {Weight::medium, 10}, palette::teal, Align::left);
}

void draw_presets(Canvas& canvas) {
    constexpr double baseline = 75;
    draw_groove(canvas, {174, 7}, {174, 77});
    canvas.upright_text("PRESETS", {188, 42}, type::title, palette::teal);
    canvas.text("STORE", {screen_pivot(layout::memory_mode).x, baseline}, type::label, palette::ink);
    // Half the travel, 42.5, centres the legend on the fader; dividing by 2.0 keeps the half pixel
    // that integer division would drop.
    canvas.text("FADE TIME", {screen_pivot(layout::fade_time).x + layout::fade_time_travel / 2.0, baseline},
                type::label, palette::ink);
    const Box seconds = Box::of(layout::fade_box.screen_box()).grown(-1, 3);
    draw_glass(canvas, seconds);
    canvas.text("SEC", {seconds.centre().x, baseline}, type::label, palette::ink);
    draw_screw(canvas, {far_rail + rail / 2, 12}, 4.5, 0.1);
    draw_screw(canvas, {rail / 2, 12}, 4.5, 0.02);
}

/// A module with its title and a few lines on what it does.
void draw_section(Canvas& canvas, Box module, std::string_view title,
                  std::initializer_list<std::string_view> notes) {
    draw_module(canvas, module);
    // The pen holds the baseline: the title sits 16 below the module's top, the first note at 16 +
    // 8 + 11 = 35 and each further one 11 lower. An empty list leaves just the title and its bar.
    Point pen{module.x0 + 9, module.y0 + 16};
    canvas.text(title, pen, type::heading, palette::ivory, Align::left);
    canvas.fill(rounded({pen.x, pen.y + 4, pen.x + 14, pen.y + 6}, 1), palette::lime);
    pen.y += 8;
    for (const std::string_view note : notes) {
        pen.y += 11;
        canvas.text(note, pen, {Weight::regular, 9}, palette::mist, Align::left);
    }
}

void draw_tempo(Canvas& canvas) {
    draw_section(canvas, tempo_module, "TEMPO", {});
    const Point sync = screen_pivot(layout::tempo_sync);
    canvas.text("sec", sync + Point{-17.5, 21}, type::note, palette::mist);
    canvas.text("beats", sync + Point{18.5, 21}, type::note, palette::mist);

    const Box window = Box::of(layout::tempo_box.screen_box()).grown(2.5, 4).moved(-0.5, 0);
    draw_glass(canvas, window);
    canvas.text("BPM", {window.centre().x, window.y1 + 11}, type::label, palette::ivory);
    // The spin hides it when the host gives no tempo.
    draw_padlock(canvas, screen_pivot(layout::tempo_spin) + Point{-3, 0}, palette::mist);
}

void draw_mix(Canvas& canvas) {
    constexpr double baseline = 122;
    draw_module(canvas, mix_module);
    // The pivot is the dry end of the fader; the travel of 108 leads to the wet end, with MIX
    // halfway at 54.
    const double dry = screen_pivot(layout::dry_wet).x;
    canvas.text("DRY", {dry, baseline}, type::label, palette::ivory);
    canvas.text("MIX", {dry + layout::dry_wet_travel / 2.0, baseline}, type::label, palette::ivory);
    canvas.text("WET", {dry + layout::dry_wet_travel, baseline}, type::label, palette::ivory);
}

/// How far a shift in hertz is from the knob's middle, from 0 to 0.5.
double shift_offset(double hertz) {
    // The scale is logarithmic, and log1p makes 0 Hz land on exactly 0. 100 Hz gives ln(20.98) /
    // ln(1000) / 2, about 0.22, 1000 Hz about 0.38 and 5000 Hz 0.5. It takes the size of the shift
    // without its sign; draw_shift adds the result to 0.5 or subtracts it.
    return std::log1p(999 * hertz / 5000) / std::log(1000) / 2;
}

void draw_shift(Canvas& canvas) {
    constexpr double dial_radius = 27.5;
    const struct {
        double hertz;
        const char* down;
        const char* up;
    } marks[] = {{100, "-100", "+100"}, {1000, "-1k", "+1k"}, {5000, "-5k", "+5k"}};

    draw_section(canvas, shift_module, "SHIFT", {});
    const Point centre = screen_pivot(layout::amount);
    canvas.stroke(arc(centre, dial_radius, pointer_angle(0), pointer_angle(1)), palette::mist.faded(0.7));
    // The value is a knob position from 0 to 1. Legends grow away from the dial, right-aligned on
    // its left half and left-aligned on its right, and the extra 2.5 lowers the baseline to centre
    // the text on its tick.
    const auto draw_mark = [&](double value, std::string_view legend, Align align) {
        canvas.stroke(spoke(centre, pointer_angle(value), dial_radius, dial_radius + 3), palette::ivory);
        const double gap = align == Align::centre ? 8.5 : 6;
        canvas.text(legend, polar(centre, dial_radius + gap, pointer_angle(value)) + Point{0, 2.5},
                    type::note, palette::mist, align);
    };
    draw_mark(0.5, "0", Align::centre);
    for (const auto& mark : marks) {
        draw_mark(0.5 - shift_offset(mark.hertz), mark.down, Align::right);
        draw_mark(0.5 + shift_offset(mark.hertz), mark.up, Align::left);
    }
    canvas.text("Hz", {shift_module.x1 - 9, shift_module.y0 + 16}, {Weight::regular, 9}, palette::mist,
                Align::right);
    draw_label(canvas, "AMOUNT", layout::amount, 208);
}

/// The place of a section's illustration, with its ruled paper.
Box draw_chart(Canvas& canvas, Box module, double x0) {
    const Box chart{x0, module.y0 + 13, module.x1 - 10, module.y1 - 13};
    for (double y = chart.y0; y <= chart.y1; y += 6) {
        // Columns are laid from the right edge, so a remainder of the 6 pixel grid would fall on
        // the left. The widths in use, 344 - 278 = 66 and 344 - 302 = 42, leave none.
        for (double x = chart.x1; x >= chart.x0; x -= 6) {
            canvas.fill(rounded({x, y, x + 1, y + 1}, 0), palette::mist.faded(0.28));
        }
    }
    // Eight steps of the grid, whatever the module's height, so the illustrations of the three
    // sections are equally high.
    return {chart.x0, chart.y0, chart.x1, chart.y0 + 48};
}

void draw_delay(Canvas& canvas) {
    constexpr double baseline = 287;
    draw_section(canvas, delay_module, "DELAY", {"Each echo is", "shifted again"});
    draw_label(canvas, "TIME", layout::delay_time, baseline);
    draw_label(canvas, "FEEDBACK", layout::delay_feedback, baseline);

    // What the blocks on the routing switch stand for.
    const Box block{delay_module.x0 + 9, baseline - 5, delay_module.x0 + 15, baseline};
    canvas.fill(rounded(block, 0.5), palette::mist);
    canvas.text("shift", block.at(1, 1) + Point{3, 0}, type::note, palette::mist, Align::left);
    // Shrinking by half a pixel makes up for the outline's own width, so it looks as large as the
    // filled block. The 37 below is this move of 34 plus the same gap of 3.
    canvas.stroke(rounded(block.grown(-0.5).moved(34, 0), 0), palette::mist);
    canvas.text("delay", block.at(1, 1) + Point{37, 0}, type::note, palette::mist, Align::left);

    constexpr int nbr_bursts = 4;
    const Box chart = draw_chart(canvas, delay_module, 278);
    for (int echo = 0; echo < nbr_bursts; ++echo) {
        // Later echoes sit higher up and are flatter: the row reaches 6.5 either side of its
        // centre for the first burst and 3.5 for the fourth.
        const Box row = Box::around(chart.at(0.5, 0.88 - 0.265 * echo), chart.width() / 2, 6.5 - echo);
        const auto burst = [&](double x) {
            // A burst starts at 0.17 * echo and lasts 0.49, so the fourth ends at 0.51 + 0.49 = 1,
            // the right edge; a fifth would be cut off. Clamping gives a flat line before and
            // after the burst.
            const double time = std::clamp((x - 0.17 * echo) / 0.49, 0.0, 1.0);
            // The first factor is a tone of 3 cycles, with one more for each echo to show the
            // repeated shift. The second is half a sine that fades the burst in and out and is
            // zero at both ends.
            return sin_turns(time * (3 + echo)) * sin_turns(time / 2);
        };
        canvas.stroke(plot(row, burst), echo == 0 ? palette::ivory : palette::lime.faded(1.2 - 0.2 * echo),
                      1.1);
    }
}

void draw_envelope(Canvas& canvas) {
    constexpr double baseline = 356;
    draw_section(canvas, env_module, "ENVELOPE", {"Input level", "moves the shift"});
    draw_label(canvas, "AMOUNT", layout::env_amount, baseline);
    draw_knob_polarity(canvas, screen_pivot(layout::env_amount), 20);
    draw_label(canvas, "ATTACK", layout::env_attack, baseline);
    draw_label(canvas, "RELEASE", layout::env_release, baseline);

    const Box chart = draw_chart(canvas, env_module, 278);
    // Kept on its scale of 0 to 1, unlike the display's envelope, so that it runs along the upper
    // peaks of a signal that swings around zero.
    const auto level = [](double x) { return envelope_level(x, 0.22); };
    // The box is 3 smaller at top and bottom, which keeps the signal's peaks inside the envelope
    // curve drawn after it.
    canvas.stroke(plot(chart.grown(0, -3), [&](double x) { return level(x) * sin_turns(12 * x); }),
                  palette::ivory.faded(0.65));
    canvas.stroke(plot(chart, level), palette::lime, 1.4);
}

void draw_lfo(Canvas& canvas) {
    constexpr double baseline = 439;
    draw_section(canvas, lfo_module, "LFO", {"Sweeps", "the shift"});
    draw_label(canvas, "PERIOD", layout::lfo_period, baseline);
    draw_label(canvas, "WAVEFORM", layout::lfo_waveform, baseline);
    draw_label(canvas, "DEPTH", layout::lfo_depth, baseline);
    const Box keys = Box::of(layout::lfo_waveform.screen_box());
    draw_recess(canvas, {keys.x0 - 2, keys.y0 - 2, keys.x1 + 1, keys.y1 + 2}, 3);

    const Box chart = draw_chart(canvas, lfo_module, 302);
    // The deeper the curve, the fainter it is: 0.575, 0.45, then 0.325. The full sine in lime
    // comes last and stays on top.
    for (const double depth : {0.25, 0.5, 0.75}) {
        canvas.stroke(plot(chart, [&](double x) { return depth * sin_turns(x); }),
                      palette::ivory.faded(0.7 - depth / 2));
    }
    canvas.stroke(plot(chart, sin_turns), palette::lime, 1.4);
}

} // namespace

// The chassis has to come first, as the rest is painted over it.
void draw_panel(Canvas& canvas) {
    draw_chassis(canvas);
    draw_rails(canvas);
    draw_nameplate(canvas);
    draw_presets(canvas);
    draw_tempo(canvas);
    draw_mix(canvas);
    draw_shift(canvas);
    draw_display(canvas, display_window);
    draw_delay(canvas);
    draw_envelope(canvas);
    draw_lfo(canvas);
}

} // namespace artwork::full
