#include "effect/frequency_shifter.h"

#include "effect/dsp/phase90_iir_designer.h"

#include <algorithm>

namespace {

// These two need eight coefficients.
constexpr double image_attenuation_db = 40;
constexpr double transition_width = 0.001;

constexpr float butterworth_q = 0.70710677f;
constexpr float rest_cutoff = 20;

// The high-pass is stable between these shares of the sample rate: below, single precision cannot keep its
// poles inside the unit circle, and at one half its design breaks down.
constexpr float min_cutoff_ratio = 5e-5f;
constexpr float max_cutoff_ratio = 0.49f;

} // namespace

FrequencyShifter::FrequencyShifter() {
    const auto coefs = dsp::Phase90IirDesigner::design(image_attenuation_db, transition_width);
    for (auto& pair : phase90_) {
        pair.set_coefs(std::span(coefs).first<nbr_coefs>());
    }
    for (auto& filter : hp_filter_) {
        filter.set_type(dsp::Biquad::Type::high_pass, butterworth_q);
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

void FrequencyShifter::set_shift(float shift) {
    osc_.set_freq(shift);
    osc_.normalize();

    // The high-pass removes what a downward shift would fold over 0 Hz.
    for (auto& filter : hp_filter_) {
        filter.set_freq(std::clamp(-shift, min_cutoff_, max_cutoff_));
    }
}

template <std::size_t NbrChannels>
void FrequencyShifter::modulate(const std::array<std::span<float>, NbrChannels>& out) {
    const std::size_t len = out[0].size();
    const auto in_phase = buf_i_.first(len);
    const auto quadrature = buf_q_.first(len);
    // A local copy can stay in registers.
    auto osc = osc_;
    for (std::size_t i = 0; i < len; ++i) {
        for (std::size_t ch = 0; ch < NbrChannels; ++ch) {
            out[ch][i] = quadrature[ch][i] * osc.get_sin() + in_phase[ch][i] * osc.get_cos();
        }
        osc.step();
    }
    osc_ = osc;
}

void FrequencyShifter::shift_mono(std::span<float> block) {
    hp_filter_[0].process_block(block, block);
    phase90_[0].process_block(buf_i_.first(block.size())[0], buf_q_.first(block.size())[0], block);
    modulate(std::array{block});
}

void FrequencyShifter::shift_stereo(dsp::Stereo<std::span<float>> blocks) {
    const std::size_t len = blocks[0].size();
    dsp::Biquad::process_stereo(hp_filter_, blocks);
    dsp::Phase90Iir<nbr_coefs>::process_stereo(phase90_, buf_i_.first(len), buf_q_.first(len),
                                               {blocks[0], blocks[1]});
    modulate(blocks);
}

void FrequencyShifter::clear_buffers() {
    for (auto& filter : hp_filter_) {
        filter.clear_buffers();
    }
    for (auto& pair : phase90_) {
        pair.clear_buffers();
    }
}
