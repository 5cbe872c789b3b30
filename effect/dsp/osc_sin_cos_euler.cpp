/*
 * Produces a cosine and a sine by rotating a point on the unit circle, so the trigonometric
 * functions run only when the angle changes. Retuning replaces the rotation but leaves the point
 * alone, which keeps the phase continuous.
 */
#include "effect/dsp/osc_sin_cos_euler.h"

#include <cmath>
#include <numbers>

namespace dsp {

void OscSinCosEulerBase::set_step_angle(double angle) {
    cos_step_ = static_cast<float>(std::cos(angle));
    sin_step_ = static_cast<float>(std::sin(angle));
}

void OscSinCosEulerBase::clear_state() {
    cos_state_ = 1;
    sin_state_ = 0;
}

void OscSinCosEulerBase::normalize() {
    const auto gain = static_cast<float>(1.0 / std::sqrt(cos_state_ * cos_state_ + sin_state_ * sin_state_));
    cos_state_ *= gain;
    sin_state_ *= gain;
}

void OscSinCosEuler::set_sample_freq(float sample_freq) {
    sample_freq_ = sample_freq;
    update_step();
}

void OscSinCosEuler::set_freq(float freq) {
    // Skipping is right even at first: the initial step is already that of 0 Hz.
    if (freq != freq_) {
        freq_ = freq;
        update_step();
    }
}

void OscSinCosEuler::update_step() {
    set_step_angle(2.0 * freq_ * std::numbers::pi / sample_freq_);
}

} // namespace dsp
