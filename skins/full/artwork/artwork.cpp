/*
 * Fills a portfolio with the pictures and the font of the full skin. `paint` passes it to one
 * helper after another, and each asks for canvases by resource name and draws around the control's
 * origin, with most measures taken from the layout. Several controls are split into a still base,
 * moving parts and a lit version in lime, which have to agree in their radii and boxes. A name can
 * be added just once, so no two helpers may paint the same picture.
 */
#include "skins/full/artwork/artwork.h"

#include "skins/artwork/common_pictures.h"
#include "skins/artwork/icons.h"
#include "skins/artwork/keys.h"
#include "skins/artwork/knobs.h"
#include "skins/artwork/lettering.h"
#include "skins/artwork/surfaces.h"
#include "skins/full/artwork/display.h"
#include "skins/full/artwork/panel.h"
#include "skins/full/layout.h"
#include "skins/full/pictures.h"

#include <cmath>

namespace artwork::full {
namespace {

namespace layout = skins::full::layout;

void add_knob(Portfolio& portfolio) {
    constexpr double radius = 19.4;
    constexpr double cap_radius = 11.5;
    constexpr Area body{-20, -20, 21, 21};
    // As many ridges as spans fit into a turn, so the frames cover the step from one ridge to the
    // next. A span of 0.05 would give 20.
    const int nbr_ridges = static_cast<int>(std::lround(1 / layout::knob_frames_angle_span));
    for (const auto& frame : portfolio.add_strip("kn_28_0", layout::knob_nbr_frames, body)) {
        // Divided by the number of frames, not one less: a further frame would look like the first
        // again. `progress` reaches 1 and would show that position twice.
        const double angle = layout::knob_frames_angle_start +
                             layout::knob_frames_angle_span * frame.index / layout::knob_nbr_frames;
        draw_knob_grip(frame.canvas, radius, nbr_ridges, angle);
        // The frames are turned a little as they are drawn; the cap shows through them, and so stays still.
        frame.canvas.erase(circle(pivot, cap_radius + 0.3));
    }

    Canvas& base = portfolio.add("kn_28_p", layout::knob_box);
    draw_knob_shadow(base, radius);
    draw_knob_scale(base, pivot, 21.5, 23, palette::ivory);
    // Wider than the hole of radius 11.8 in the frames, so a thin black ring shows between cap and
    // grip.
    base.fill(circle(pivot, cap_radius + 2), palette::black);
    draw_knob_cap(base, cap_radius);

    Canvas& active = portfolio.add("kn_28_s", layout::knob_box);
    draw_knob_halo(active, 21.3);
    draw_knob_scale(active, pivot, 21.5, 23.5, palette::lime);

    // It starts at the pointer's radius and points to the right.
    portfolio.add("kn_28_spn", {0, 0, 6, 2}).fill(rounded({0, -1, 5.5, 2}, 0.8), palette::white);

    // Nothing turns here, so grip and cap share one picture and no hole is cut.
    Canvas& spare = portfolio.add("kn_27", {0, 0, 20, 20});
    draw_knob_grip(spare, radius, 0, 0);
    draw_knob_cap(spare, cap_radius);
    draw_knob_halo(portfolio.add("kn_27_s", {0, 0, 20, 20}), 16);
}

Box fader_slot(int travel) {
    // Positions 0 to `travel` take a pixel each, and five more are left at either end: a travel of
    // 100 gives -5 to 106.
    return {-5, -2, travel + 6.0, 3};
}

void draw_fader_track(Canvas& canvas, int travel, Colour print) {
    constexpr int nbr_steps = 10;
    draw_recess(canvas, fader_slot(travel), 2.5);
    for (int step = 0; step <= nbr_steps; ++step) {
        const bool strong = step % (nbr_steps / 2) == 0;
        // Whole pixels keep the marks sharp: with a travel of 45, step 1 falls at 4.5 and is drawn
        // at 5.
        const double x = std::round(1.0 * travel * step / nbr_steps);
        canvas.fill(rounded({x, 6, x + 1, strong ? 11.0 : 9.0}, 0), print.faded(strong ? 0.9 : 0.5));
    }
}

void add_faders(Portfolio& portfolio) {
    draw_fader_track(portfolio.add("fd_13_p", layout::dry_wet.box), layout::dry_wet_travel, palette::ivory);
    draw_fader_handle(portfolio.add("fd_13", {0, 0, 11, 13}), Box::around(pivot, 8.5, 7.5));
    Canvas& active = portfolio.add("fd_13_s", layout::dry_wet.box);
    // The same slot as in the track, so that the light lies inside it. Shrinking its five rows by
    // 2 on each side leaves one bright row over the glow.
    const Box slot = fader_slot(layout::dry_wet_travel);
    active.haze(rounded(slot.grown(-0.5), 2), palette::lime.faded(0.55), 1.6);
    active.fill(rounded(slot.grown(-2), 0.5), palette::lime);

    draw_fader_track(portfolio.add("fd_12_p", layout::fade_time.box), layout::fade_time_travel, palette::ink);
    draw_fader_handle(portfolio.add("fd_12", {0, 0, 9, 12}), Box::around(pivot, 5.5, 7.5));
}

void draw_routing_key(Canvas& canvas, Routing routing, double light) {
    const Box key = routing == Routing::direct ? Box{-16, -21, 17, -2} : Box{-16, 0, 17, 19};
    // The key is drawn before the symbol, which needs what `draw_key` returns.
    draw_routing(canvas, routing, key.centre(), draw_key(canvas, key, light));
}

void add_routing_switch(Portfolio& portfolio) {
    // The box reaches into the neighbouring cells, where the switch is not always asked to draw.
    constexpr Area reach{0, 0, 22, 35};
    Canvas& plate = portfolio.add("ff_19_p", reach);
    draw_recess(plate, {-21, -34, 22, 33}, 3);
    plate.text("Direct", {pivot.x, -24}, type::note, palette::ivory);
    plate.text("Feedback", {pivot.x, 28}, type::note, palette::ivory);
    // Both keys are unlit here, because a frame draws just one of them.
    draw_routing_key(plate, Routing::direct, 0);
    draw_routing_key(plate, Routing::feedback, 0);

    for (const auto& frame : portfolio.add_strip("ff_19_0", 5, reach)) {
        // The light runs 1, 0.5, 0, 0.5, 1: feedback fades out over three frames, then direct
        // comes up over two. At exactly 0.5 the feedback key is drawn, unlit.
        draw_routing_key(frame.canvas, frame.progress > 0.5 ? Routing::direct : Routing::feedback,
                         std::abs(2 * frame.progress - 1));
    }
}

void add_sync_switch(Portfolio& portfolio) {
    // Each frame holds the recess and both keys, so there is no separate plate. FREE is lit in
    // frame 0 and SYNC in frame 1.
    for (const auto& frame : portfolio.add_strip("ff_21_0", 2, layout::tempo_sync.box)) {
        const auto draw_choice = [&](std::string_view legend, Box key, double light) {
            draw_legend(frame.canvas, key, legend, type::label, draw_key(frame.canvas, key, light));
        };
        draw_recess(frame.canvas, {-36, -12, 38, 12}, 3);
        draw_choice("FREE", {-34, -10, 0, 10}, 1 - frame.progress);
        draw_choice("SYNC", {2, -10, 36, 10}, frame.progress);
    }
}

void add_preset_buttons(Portfolio& portfolio) {
    constexpr int nbr_frames = 4;
    add_memory_buttons(portfolio, "pb_56_0", nbr_frames, {-10, -8, 11, 10}, type::numeral);
    const auto add_menu_button = [&](std::string_view first, std::string_view legend,
                                     const Placement& button) {
        // The right edge follows the layout's box, so the key keeps its margin when a button is
        // resized.
        add_button(portfolio, first, nbr_frames, {1, 2, button.box.x1 - 1, 18}, legend, type::label);
    };
    add_menu_button("pb_64_0", "LOAD", layout::load_button);
    add_menu_button("pb_65_0", "SAVE", layout::save_button);
    add_menu_button("pb_66_0", "SETUP", layout::setup_button);

    for (const auto& frame : portfolio.add_strip("ff_20_0", 3, layout::memory_mode.box)) {
        constexpr Box key{-8, -10, 9, 7};
        draw_button(frame.canvas, key, frame.progress, palette::amber);
        // Over the three frames the lamp goes from dimmed amber through an even blend to white.
        frame.canvas.fill(circle(key.centre(), 3),
                          mix(palette::amber.lit_by(0.65), palette::white, frame.progress));
    }
}

} // namespace

Portfolio paint() {
    Portfolio portfolio(skins::full::pictures);
    draw_panel(portfolio.add("bkg_26", layout::screen));
    add_markers(portfolio);
    add_knob(portfolio);
    add_faders(portfolio);
    add_routing_switch(portfolio);
    add_sync_switch(portfolio);
    add_preset_buttons(portfolio);
    add_spin(portfolio, "sp_05_dwn_0", {-11, -16, 6, 17});
    add_waveform_switch(portfolio, "sw_05_0", layout::lfo_waveform.box, {18, 15});
    add_parameter_cards(portfolio);
    // Glyphs get the height of the value box, 10 rows of it above the baseline; those that do not
    // fit are flattened in steps of 5 percent.
    portfolio.add_font(skins::full::fonts[0],
                       make_font_strip({Weight::bold, 12}, layout::value_box.box.height(), 10));
    // Returned unchecked; `check_complete` on the result tells whether a table entry was left
    // unpainted.
    return portfolio;
}

} // namespace artwork::full
