#pragma once

#include "effect/dsp/osc_sin_cos_euler.h"
#include "effect/dsp/phase90_iir.h"
#include "effect/dsp/state_variable_high_pass.h"
#include "effect/dsp/stereo.h"

#include <span>

/// Moves every frequency of a signal by the same number of hertz. The signal is split into two that are
/// 90 degrees apart, and these are multiplied by a cosine and a sine; in the sum, one of the two side bands
/// cancels. Audio thread only.
class FrequencyShifter {
public:
    FrequencyShifter();

    /// Takes full effect with the next `set_shift`.
    void set_sample_freq(float sample_freq);

    /// Negative shifts down. Due before each sub-block.
    void set_shift(float shift_hz);

    /// One sub-block, in place. Mono uses the left channel's filters.
    void shift_mono(std::span<float> block);
    void shift_stereo(dsp::Stereo<std::span<float>> blocks);

    /// The oscillator keeps its phase.
    void clear_buffers();

private:
    static constexpr std::size_t nbr_coefs = 8;

    float min_cutoff_ = 0;
    float max_cutoff_ = 0;
    dsp::OscSinCosEuler osc_;
    dsp::Stereo<dsp::StateVariableHighPass> hp_filter_;
    dsp::Stereo<dsp::Phase90Iir<nbr_coefs>> phase90_;
};
