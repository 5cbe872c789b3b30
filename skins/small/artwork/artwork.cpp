/*
 * Builds the pictures and fonts of the small skin. paint makes a portfolio from the skin's picture
 * table and hands it to the add functions, which draw their pictures into it by name. Strips are
 * drawn frame by frame, with the frame's index or progress setting an angle, a lamp's light or a
 * thumb's place. Many boxes come from the layout, so those pictures follow the size of their
 * controls.
 */
#include "skins/small/artwork/artwork.h"

#include "skins/artwork/common_pictures.h"
#include "skins/artwork/keys.h"
#include "skins/artwork/knobs.h"
#include "skins/artwork/lettering.h"
#include "skins/artwork/surfaces.h"
#include "skins/small/artwork/panel.h"
#include "skins/small/layout.h"
#include "skins/small/pictures.h"

#include <cmath>

namespace artwork::small {
namespace {

namespace layout = skins::small::layout;

void add_knob(Portfolio& portfolio) {
    // As much as the frames with the nearest origins leave room for.
    constexpr double radius = 12.4;
    constexpr double cap_radius = 6.5;
    constexpr int nbr_ridges = 7;
    for (const auto& frame : portfolio.add_strip("kn_26_00", layout::knob_nbr_frames, {0, 0, 14, 14})) {
        // The last frame stops one step short of the full span, so frame 0 can follow it without a
        // repeated picture.
        const double angle = layout::knob_frames_angle_start +
                             layout::knob_frames_angle_span * frame.index / layout::knob_nbr_frames;
        draw_knob_grip(frame.canvas, radius, nbr_ridges, angle);
        draw_knob_cap(frame.canvas, cap_radius);
        // The mark has two parts, ink on the cap from 2 to 6.5 and white on the grip from 8 to
        // 11.2. Both need the grip and cap drawn before them.
        frame.canvas.stroke(spoke(pivot, angle, 2, cap_radius), palette::ink, 1.6);
        frame.canvas.stroke(spoke(pivot, angle, cap_radius + 1.5, radius - 1.2), palette::white, 2);
    }
    // This picture ends level with the knob's top, so the scale is on the panel.
    draw_knob_shadow(portfolio.add("kn_26_p", layout::knob_box), radius);

    Canvas& active = portfolio.add("kn_26_s", layout::knob_box);
    // The halo goes first, so that the lime scale stays clear on top of it.
    draw_knob_halo(active, 14.6);
    draw_knob_scale(active, pivot, knob_scale_inner, knob_scale_outer, palette::lime);
}

// These grips have no ridges, so one picture serves for every angle and the pointer is a small
// picture of its own.
void add_plain_knobs(Portfolio& portfolio) {
    constexpr double fade_radius = 11.4;
    Canvas& fade = portfolio.add("kn_08", layout::fade_time.box);
    draw_knob_grip(fade, fade_radius, 0, 0);
    draw_knob_cap(fade, 4.5);
    portfolio.add("kn_08_spn", {0, 0, 5, 5}).fill(circle(pivot, 1.7), palette::white);

    Canvas& spare = portfolio.add("kn_05", {0, 0, 9, 9});
    draw_knob_grip(spare, 8.4, 0, 0);
    draw_knob_cap(spare, 4);
    portfolio.add("kn_05_spn", {0, 0, 4, 2}).stroke(spoke(pivot, 0, 0.5, 2.5), palette::white, 2);
    portfolio.add("kn_05_s", {0, 0, 9, 11}).stroke(arc(pivot, 9, 0.6, 0.9), palette::lime, 1.4);
}

void add_toggle(Portfolio& portfolio) {
    constexpr Box slot{-5, -5, 6, 11};
    constexpr double travel = 6;
    for (const auto& frame : portfolio.add_strip("ff_04_0", 5, layout::toggle_box)) {
        draw_recess(frame.canvas, slot, 2.5);
        // Rounding keeps the thumb on whole pixels: a progress of 0.25 gives 1.5, drawn as 2. Over
        // the travel of 6 its top goes from -4 to 2 and its bottom from 4 to 10, which leaves one
        // pixel of the slot free at either end.
        const Box thumb = Box{-4, -4, 5, 4}.moved(0, std::round(travel * frame.progress));
        frame.canvas.fill(rounded(thumb, 1.5), palette::polished);
        for (const double y : {thumb.y0 + 2.5, thumb.y0 + 4.5}) {
            frame.canvas.stroke(line({{thumb.x0 + 2, y}, {thumb.x1 - 2, y}}), palette::ink.faded(0.5));
        }
    }
}

void add_buttons(Portfolio& portfolio) {
    for (const auto& frame : portfolio.add_strip("ff_18_0", 5, layout::led_box)) {
        draw_lamp(frame.canvas, pivot, lamp_radius, frame.progress);
    }
    add_memory_buttons(portfolio, "pb_11_0", 5, {-6, -6, 7, 6}, type::label);

    // The box reaches into the next cell, where the button gets neither clicks nor all of its repaints.
    const int setup_width = layout::info_cell.width() - layout::setup_button.position.x;
    add_button(portfolio, "pb_53_0", 2, {0, 0, setup_width, 13}, "Setup", type::note);
}

} // namespace

Portfolio paint() {
    Portfolio portfolio(skins::small::pictures);
    draw_panel(portfolio.add("bkg_23", layout::screen));
    add_markers(portfolio);
    add_knob(portfolio);
    add_plain_knobs(portfolio);
    add_toggle(portfolio);
    add_buttons(portfolio);
    add_spin(portfolio, "sp_02_dwn_0", {-4, -13, 11, 16});
    add_waveform_switch(portfolio, "sw_04_0", layout::lfo_waveform.box, {15, 12});
    // The strip's height is read from the box that shows the text, here and for the tempo font, so
    // a changed box changes the strip with it.
    portfolio.add_font(skins::small::fonts[0],
                       make_font_strip({Weight::medium, 9.5}, layout::value_box.box.height(), 7));
    portfolio.add_font(skins::small::fonts[1],
                       make_font_strip({Weight::regular, 14}, layout::tempo_box.box.height(), 12));
    return portfolio;
}

} // namespace artwork::small
