/*
 * Paints keys, buttons, lamps, a fader handle and a thumbwheel in layers from back to front, so
 * the order of the calls within a function matters. Buttons are keys set into a recess, and the
 * colour that both return is meant for draw_legend. The `light` value blends between the dark and
 * the lit look instead of switching, which allows frames in between.
 */
#include "skins/artwork/keys.h"

#include <cmath>

namespace artwork {

using palette::black;
using palette::white;

Colour draw_key(Canvas& canvas, Box box, double light, Colour lamp) {
    constexpr double radius = 2;
    // At 0 this is plain graphite; at 1 it runs from the lamp's colour, a quarter whitened, down
    // to 0.82 of its brightness.
    const Paint face{mix(palette::graphite.top, mix(lamp, white, 0.25), light),
                     mix(palette::graphite.bottom, lamp.lit_by(0.82), light)};
    canvas.fill(rounded(box, radius), face);
    // Half a pixel inwards puts the line wholly on the key's outermost pixels, and the radius
    // shrinks by as much to keep the corners concentric.
    canvas.stroke(rounded(box.grown(-0.5), radius - 0.5),
                  {white.faded(0.2 + 0.3 * light), black.faded(0.15)});
    // Light letters on a dark key and dark ones on a lit key, changing over at the halfway frame.
    return light < 0.5 ? palette::ivory : palette::ink;
}

Colour draw_button(Canvas& canvas, Box box, double light, Colour lamp) {
    // The outer shadow fades as the inner one below grows, and this exchange makes the button seem
    // to sink.
    canvas.fill(rounded(box.moved(0, 1), 3), black.faded(0.25 * (1 - light)));
    canvas.fill(rounded(box, 3), palette::recess);
    const Colour legend_colour = draw_key(canvas, box.grown(-1), light, lamp);
    canvas.haze_inside(rounded(box.grown(-1), 2), black.faded(0.5 * light), 0.7, 1);
    return legend_colour;
}

void draw_legend(Canvas& canvas, Box key, std::string_view legend, const Type& type, Colour colour) {
    // The height of a capital, not of the legend itself, sets the baseline, so legends with and
    // without descenders line up. A height of 9 puts it 4.25 below the centre.
    const int cap_height = set_text(type, "H").top;
    canvas.text(legend, key.centre() + Point{0, (cap_height - 0.5) / 2}, type, colour);
}

void draw_lamp(Canvas& canvas, Point centre, double radius, double light, Colour lamp) {
    canvas.fill(circle(centre, radius), palette::recess);
    const double lens_radius = radius - 1;
    canvas.shade(circle(centre, lens_radius), [&](Point point) {
        // 0 at half a pixel below the centre and about 1 at the rim, so both looks darken
        // outwards.
        const double off_centre = std::hypot(point.x - centre.x, point.y - centre.y - 0.5) / lens_radius;
        const Colour dark = mix(lamp.lit_by(0.38), lamp.lit_by(0.2), off_centre);
        return mix(dark, mix(mix(lamp, white, 0.75), lamp.lit_by(0.9), off_centre), light);
    });
    canvas.haze(circle(centre, radius), lamp.faded(0.5 * light), 1.2);
    // The reflection sits halfway out, up and slightly to the left.
    canvas.haze(circle(polar(centre, lens_radius * 0.5, 0.31), lens_radius * 0.27), white.faded(0.6), 0.4);
}

void draw_fader_handle(Canvas& canvas, Box box) {
    canvas.haze(rounded(box.grown(-0.5).moved(0.5, 2), 2), black.faded(0.6), 0.9);
    canvas.fill(rounded(box, 2.5), palette::recess);
    const Box face = box.grown(-1);
    canvas.fill(rounded(face, 1.5), palette::polished);
    const auto upright = [&](double offset) {
        return line({face.at(0.5, 0) + Point{offset, 2.5}, face.at(0.5, 1) + Point{offset, -2.5}});
    };
    // Ribs go in pairs on both sides and leave the middle free for the index line: a face 20 wide
    // gets them at 3, 5 and 7.
    for (int offset = 3; offset < face.width() / 2 - 1; offset += 2) {
        canvas.stroke(upright(-offset), black.faded(0.25));
        canvas.stroke(upright(offset), black.faded(0.25));
    }
    canvas.fill(rounded(Box::around(face.centre(), 0.5, face.height() / 2), 0), palette::ink);
}

void draw_thumbwheel(Canvas& canvas, Box box, double light) {
    const Colour metal = mix(palette::polished.top, palette::lime, light);
    canvas.shade(rounded(box, 1), [&](Point point) {
        const double down = (point.y - box.y0) / box.height();
        // Counts rows from the top of the box and darkens every second one; a pixel's middle at
        // 1.5 truncates to 1 and is in a notch.
        const bool in_notch = static_cast<int>(point.y - box.y0) % 2 == 1;
        // The sine spans 0.04 to 0.48 of a turn, so brightness peaks near the middle and falls to
        // 0.47 at the top and 0.39 at the bottom, as on a cylinder lit from above.
        return metal.lit_by((0.3 + 0.7 * sin_turns(0.04 + down * 0.44)) * (in_notch ? 0.55 : 1));
    });
}

} // namespace artwork
