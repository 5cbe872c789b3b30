/*
 * Paints the still background of the small skin's screen, on which the controls stand. draw_panel
 * is the way in: it lays the chassis first and hands the same canvas to one function after
 * another, so what is drawn later lies on top. The places of knobs, lamps and text boxes come from
 * skins/small/layout.h, which also places the controls, so the print follows a control that is
 * moved there. Coordinates typed as plain numbers, such as the baselines and grooves, stay where
 * they are and must be changed by hand.
 */
#include "skins/small/artwork/panel.h"

#include "skins/artwork/icons.h"
#include "skins/artwork/keys.h"
#include "skins/artwork/knobs.h"
#include "skins/artwork/lettering.h"
#include "skins/artwork/palette.h"
#include "skins/artwork/surfaces.h"
#include "skins/small/layout.h"

#include <algorithm>
#include <optional>

namespace artwork::small {
namespace {

namespace layout = skins::small::layout;

// Keeps the outermost modules 6 away from the left and right edges of the screen; draw_section
// applies it.
constexpr double margin = 6;
constexpr double header_baseline = 13;
constexpr double button_baseline = 43;
// The lower edge of a knob's box: the lower cells start at 54, their knobs sit at 45 and knob_box
// reaches 23 further, which makes 122.
constexpr double label_baseline = 122;

struct KnobLabel {
    const char* text;
    Placement knob;
};

void draw_heading(Canvas& canvas, std::string_view text, double x) {
    canvas.text(text, {x, header_baseline}, {Weight::bold, 8, 1}, palette::teal, Align::left);
}

void draw_header_label(Canvas& canvas, std::string_view text, Point anchor) {
    canvas.text(text, anchor, type::label, palette::ink);
}

void draw_nameplate(Canvas& canvas) {
    constexpr double left = 9;
    canvas.text("Stereo frequency shifter", {left, header_baseline}, type::note, palette::teal, Align::left);
    draw_wordmark(canvas, {left, 20}, 12);
    canvas.text("QUARVEL", {left, 47}, {Weight::bold, 9, 2}, palette::teal, Align::left);
}

// The glass goes round the name box and the value box with 4 to spare, so it follows both when
// they move.
void draw_display(Canvas& canvas) {
    const Box name = Box::of(layout::name_box.screen_box());
    const Box value = Box::of(layout::value_box.screen_box());
    const Box window{name.x0 - 4, name.y0 - 4, name.x1 + 4, value.y1 + 4};
    draw_heading(canvas, "PARAMETER", window.x0 + 1);
    draw_glass(canvas, window);
    // The lit strip takes its height from the value box but its width from the window. It thus
    // lies under the unit box too, which ends at the same x as the name box.
    const Path lit = rounded({window.x0 + 2, value.y0 - 2, window.x1 - 2, window.y1 - 2}, 1.5);
    canvas.fill(lit, palette::backlight);
    canvas.haze_inside(lit, palette::ink.faded(0.4), 0.8, 0.5);
    // The value box ends where the unit box begins, so half a unit further is the middle of the
    // unit box's first column.
    canvas.stroke(line({{value.x1 + 0.5, value.y0}, {value.x1 + 0.5, value.y1}}), palette::ink.faded(0.2));
}

void draw_tempo(Canvas& canvas) {
    const Point sync = screen_pivot(layout::tempo_sync);
    draw_header_label(canvas, "SYNC", {sync.x - 2, header_baseline});
    draw_header_label(canvas, "FREE", {sync.x - 2, button_baseline});

    const Box digits = Box::of(layout::tempo_box.screen_box());
    // The 14 on the right is more than the digits need: it makes room for the upright BPM.
    const Box window{digits.x0 + 1, digits.y0 - 5, digits.x1 + 14, digits.y1 + 5};
    // Headings are left-aligned, so the 19 stands for about half the width of this word. Another
    // text needs another number.
    draw_heading(canvas, "TEMPO", window.centre().x - 19);
    draw_glass(canvas, window);
    canvas.upright_text("BPM", {window.x1 - 4, window.centre().y}, type::note, palette::mist.faded(0.8));
    // The spin hides it when the host gives no tempo.
    draw_padlock(canvas, screen_pivot(layout::tempo_spin) + Point{3, 2}, palette::teal);
}

/// The key that makes a button of a lamp.
void draw_lamp_button(Canvas& canvas, std::string_view label, const Placement& button) {
    const Point centre = screen_pivot(button);
    // Half the key's side is 5 + 3.5 = 8.5, which leaves a rim of 3.5 round the lamp.
    draw_button(canvas, Box::around(centre, lamp_radius + 3.5, lamp_radius + 3.5), 0);
    draw_header_label(canvas, label, {centre.x, button_baseline});
}

void draw_presets(Canvas& canvas) {
    draw_heading(canvas, "PRESETS", layout::memory_button(0).screen_box().x0 + 1);
    draw_lamp_button(canvas, "STORE", layout::memory_mode);

    const Box digits = Box::of(layout::fade_box.screen_box());
    const Box window{digits.x0 + 1, digits.y0 - 1, digits.x1 + 3, digits.y1};
    draw_heading(canvas, "FADE", window.x0 + 1);
    draw_glass(canvas, window);
    draw_header_label(canvas, "SEC", {window.centre().x, window.y0 - 3});
    const Point knob = screen_pivot(layout::fade_time);
    canvas.haze(circle(knob + Point{0.6, 2}, 11), palette::black.faded(0.5), 1.1);
    // Dots at both ends of the turn and at each quarter. Their angles come from pointer_angle, so
    // they are not worked out a second time here.
    for (const double value : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        canvas.fill(circle(polar(knob, 13.8, pointer_angle(value)), 0.9), palette::ink);
    }

    draw_heading(canvas, "BANK", layout::load_button.screen_position().x);
    draw_lamp_button(canvas, "LOAD", layout::load_button);
    draw_lamp_button(canvas, "SAVE", layout::save_button);
}

/// A cell's module with its title, after the lamp if it has one, and the scales and labels of its knobs.
void draw_section(Canvas& canvas, Area cell, std::string_view title, std::optional<Placement> lamp,
                  std::initializer_list<KnobLabel> knobs) {
    // Neighbouring modules stay 2 apart, 1 from each cell, while the outer ones stop at the
    // margin. The effect cell, 0 to 143, gives 6 to 142; the delay cell, 494 to 642, gives 495 to
    // 636. The decimals keep the sums in double, as std::max and std::min need both arguments of
    // one type.
    const Box module{std::max(cell.x0 + 1.0, margin), cell.y0 + 0.0,
                     std::min(cell.x1 - 1.0, layout::screen.x1 - margin), cell.y1 - 3.0};
    draw_module(canvas, module);
    const Point pen{lamp ? lamp->screen_box().x1 + 2 : module.x0 + 9, module.y0 + 12};
    canvas.text(title, pen, type::title, palette::ivory, Align::left);
    // The rule starts 6 after the measured width of the title, so a new title moves it without any
    // other change. It ends 8 before the module's edge, which a long title must not reach.
    const double rule_start = pen.x + set_text(type::title, title).mask.width + 6;
    canvas.fill(rounded({rule_start, pen.y - 4, module.x1 - 8, pen.y - 3}, 0), palette::mist.faded(0.35));
    for (const KnobLabel& label : knobs) {
        draw_knob_scale(canvas, screen_pivot(label.knob), knob_scale_inner, knob_scale_outer, palette::ivory);
        draw_label(canvas, label.text, label.knob, label_baseline);
    }
}

/// Shows that a knob rests in the middle and works both ways.
void draw_polarity(Canvas& canvas, const Placement& knob) {
    const Point centre = screen_pivot(knob);
    // The 0 stands at 20.5, clear of the scale, whose outer radius is 16.8.
    canvas.text("0", centre + Point{0, -20.5}, type::note, palette::mist);
    draw_knob_polarity(canvas, centre, 16);
}

void draw_sections(Canvas& canvas) {
    draw_section(canvas, layout::effect_cell, "SHIFT", std::nullopt,
                 {{"DRY/WET", layout::dry_wet}, {"AMOUNT", layout::amount}});
    // Comes after draw_section, which lays the module that these marks stand on. The same order
    // holds for the emblem, the recess and the routing texts below.
    draw_polarity(canvas, layout::amount);
    draw_emblem(canvas, {28.5, screen_pivot(layout::dry_wet).y}, 13, palette::lime);

    draw_section(canvas, layout::lfo_cell, "LFO", layout::lfo_led,
                 {{"PERIOD", layout::lfo_period}, {"DEPTH", layout::lfo_depth}});
    draw_recess(canvas, Box::of(layout::lfo_waveform.screen_box()).grown(2), 3);
    draw_label(canvas, "WAVEFORM", layout::lfo_waveform, label_baseline);

    draw_section(
        canvas, layout::env_cell, "ENVELOPE", layout::env_led,
        {{"AMOUNT", layout::env_amount}, {"ATTACK", layout::env_attack}, {"RELEASE", layout::env_release}});
    draw_polarity(canvas, layout::env_amount);

    draw_section(canvas, layout::delay_cell, "DELAY", layout::delay_led,
                 {{"TIME", layout::delay_time}, {"FDBK", layout::delay_feedback}});
    const Point routing = screen_pivot(layout::delay_routing);
    canvas.text("Direct", routing + Point{0, -8.5}, type::note, palette::mist);
    canvas.text("Feedback", routing + Point{0, 20.5}, type::note, palette::mist);
    // The two positions are printed above and below the switch, so the label goes above both of
    // them instead of on label_baseline.
    draw_label(canvas, "ROUTING", layout::delay_routing, routing.y - 19.5);
}

} // namespace

void draw_panel(Canvas& canvas) {
    draw_chassis(canvas);
    // The last two grooves lie on the cell borders at 254 and 402, but the first lies 6 to the
    // right of the border at 112.
    for (const double x : {118, 254, 402}) {
        draw_groove(canvas, {x, 6}, {x, 47});
    }
    draw_screw(canvas, {layout::screen.x1 - 10.0, 10}, 3.5, 0.04);
    draw_screw(canvas, {layout::screen.x1 - 10.0, 44}, 3.5, 0.12);
    draw_nameplate(canvas);
    draw_display(canvas);
    draw_tempo(canvas);
    draw_presets(canvas);
    draw_sections(canvas);
}

} // namespace artwork::small
