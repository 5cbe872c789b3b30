/*
 * Moves a value towards its target in equal steps per sample, a block at a time.
 */
#include "effect/dsp/ramp.h"

namespace dsp {

void Ramp::set_sample_freq(float sample_freq) {
    step_ *= sample_freq_ / sample_freq;
    sample_freq_ = sample_freq;
}

void Ramp::set_target(float value) {
    if (time_ == 0) {
        jump_to(value);
        return;
    }
    target_ = value;
    step_ = (value - static_cast<float>(cur_)) / (time_ * sample_freq_);
}

void Ramp::jump_to(float value) {
    target_ = value;
    cur_ = value;
    step_ = 0;
}

void Ramp::advance(int nbr_samples) {
    if (step_ == 0) {
        return;
    }
    cur_ += nbr_samples * step_;
    // Not negative once the value has reached or passed the target, in either direction; landing
    // on it removes the overshoot.
    if ((cur_ - target_) * step_ >= 0) {
        jump_to(target_);
    }
}

} // namespace dsp
