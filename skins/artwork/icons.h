#pragma once

#include "skins/artwork/canvas.h"

namespace artwork {

/// In the order of the parameter's values.
enum class Waveform {
    sine,
    triangle,
    square,
    ramp_up,
    cos_up,
    ramp_down,
    cos_down,
    random,
    brown_noise,
    red_noise
};

enum class Routing { feedback, direct };

/// `box` is what the middle of the line may touch.
Path waveform_path(Waveform waveform, Box box);

/// The signal's way from left to right, 27 by 15 pixels. The delay (a hollow block) is always in the loop;
/// the shifter (a solid one) is on the way to the output for "Direct", and only in the loop for "Feedback".
void draw_routing(Canvas& canvas, Routing routing, Point centre, Colour colour);

/// A level that rises until `peak` (0 to 1) and dies away, from 0 to 1.
double envelope_level(double x, double peak);

void draw_padlock(Canvas& canvas, Point centre, Colour colour);

} // namespace artwork
