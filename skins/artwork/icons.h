#pragma once

#include "effect/dsp/osc_lfo.h"
#include "effect/routing.h"
#include "skins/artwork/canvas.h"

namespace artwork {

using Waveform = dsp::OscLfo::Shape;

/// `box` is what the middle of the line may touch.
Path waveform_path(Waveform waveform, Box box);

/// The signal's way from left to right, 27 by 15 pixels. The delay (a hollow block) is always in the loop;
/// the shifter (a solid one) is on the way to the output for "Direct", and only in the loop for "Feedback".
void draw_routing(Canvas& canvas, Routing routing, Point centre, Colour colour);

/// A level that rises until `peak` (0 to 1) and dies away, from 0 to 1.
double envelope_level(double x, double peak);

void draw_padlock(Canvas& canvas, Point centre, Colour colour);

} // namespace artwork
