#include "effect/frequency_shifter.h"

#include "effect/dsp/phase90_iir_designer.h"

#include <algorithm>
#include <xmmintrin.h>

namespace {

// These two need eight coefficients.
constexpr double image_attenuation_db = 40;
constexpr double transition_width = 0.001;

constexpr float butterworth_q = 0.70710677f;
constexpr float rest_cutoff = 20;

// The high-pass works between these shares of the sample rate: below, single precision is too coarse for the
// integrators' small steps, and at one half the tangent of its design grows without bound.
constexpr float min_cutoff_ratio = 5e-5f;
constexpr float max_cutoff_ratio = 0.49f;

} // namespace

FrequencyShifter::FrequencyShifter() {
    const auto coefs = dsp::Phase90IirDesigner::design(image_attenuation_db, transition_width);
    for (auto& pair : phase90_) {
        pair.set_coefs(std::span(coefs).first<nbr_coefs>());
    }
    for (auto& filter : hp_filter_) {
        filter.set_q(butterworth_q);
    }
}

void FrequencyShifter::set_sample_freq(float sample_freq) {
    min_cutoff_ = std::max(rest_cutoff, min_cutoff_ratio * sample_freq);
    max_cutoff_ = max_cutoff_ratio * sample_freq;
    osc_.set_sample_freq(sample_freq);
    for (auto& filter : hp_filter_) {
        filter.set_sample_freq(sample_freq);
    }
}

void FrequencyShifter::set_shift(float shift_hz) {
    osc_.set_freq(shift_hz);
    osc_.normalize();

    // The high-pass removes what a downward shift would fold over 0 Hz.
    for (auto& filter : hp_filter_) {
        filter.set_freq(std::clamp(-shift_hz, min_cutoff_, max_cutoff_));
    }
}

// Both loops work on local copies of the state, which can stay in registers, and run all three stages at
// once, so that their recursions overlap.
void FrequencyShifter::shift_mono(std::span<float> block) {
    auto high_pass = hp_filter_[0];
    auto pair = phase90_[0];
    auto osc = osc_;
    for (float& sample : block) {
        float b = 0;
        float a = 0;
        pair.process_sample(b, a, high_pass.process_sample(sample));
        sample = a * osc.get_sin() + b * osc.get_cos();
        osc.step();
    }
    hp_filter_[0] = high_pass;
    phase90_[0] = pair;
    osc_ = osc;
}

void FrequencyShifter::shift_stereo(dsp::Stereo<std::span<float>> blocks) {
    const auto [left, right] = blocks;
    dsp::StateVariableHighPass::StereoRun high_pass(hp_filter_);
    dsp::Phase90Iir<nbr_coefs>::StereoRun pair(phase90_);
    auto osc = osc_;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const dsp::Float4 a = pair.step(high_pass.step(dsp::Float4{left[i], right[i]}));
        const dsp::Float4 b = _mm_movehl_ps(a, a);
        const dsp::Float4 shifted = a * osc.get_sin() + b * osc.get_cos();
        left[i] = shifted[0];
        right[i] = shifted[1];
        osc.step();
    }
    osc_ = osc;
}

void FrequencyShifter::clear_buffers() {
    for (auto& filter : hp_filter_) {
        filter.clear_buffers();
    }
    for (auto& pair : phase90_) {
        pair.clear_buffers();
    }
}
