/*
 * Turns the cutoff, Q and sample rate into the five coefficients that the per-sample step uses;
 * each setter that changes one of them recomputes the whole set.
 */
#include "effect/dsp/state_variable_high_pass.h"

#include <cmath>
#include <numbers>

namespace dsp {

StateVariableHighPass::StateVariableHighPass() {
    set_q(std::numbers::sqrt2_v<float> / 2);
}

void StateVariableHighPass::set_q(float q) {
    k_ = 1 / q;
    update_coefs();
}

void StateVariableHighPass::set_sample_freq(float sample_freq) {
    sample_freq_ = sample_freq;
    update_coefs();
}

void StateVariableHighPass::set_freq(float freq) {
    if (freq != freq_) {
        freq_ = freq;
        update_coefs();
    }
}

void StateVariableHighPass::process_block(std::span<float> out, std::span<const float> in) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        out[i] = process_sample(in[i]);
    }
}

void StateVariableHighPass::update_coefs() {
    // At a cutoff of 0, g is 0 and the integrators hold their state. At a quarter of the sample
    // rate g is 1, which with k = 1.414 gives h = 0.293, a = -0.414 and b = c = 0.586.
    const double g = std::tan(freq_ * std::numbers::pi / sample_freq_);
    const double k = k_;
    const double h = 1 / (1 + g * (g + k));
    coefs_ = {.a = static_cast<float>(2 * h - 1),
              .b = static_cast<float>(2 * g * h),
              .c = static_cast<float>(2 * g * g * h),
              .d = static_cast<float>(h),
              .e = static_cast<float>(-(g + k) * h)};
}

} // namespace dsp
