#pragma once

#include "effect/dsp/real_fft.h"

#include <optional>
#include <span>
#include <vector>

namespace dsp {

/// Turns a linear-phase FIR filter into a minimum-phase one of half its length, whose magnitude response is
/// the square root of the prototype's.
class MinPhaseFIRDesigner {
public:
    /// A power of two. The further it exceeds the prototype's length, the more exact the design.
    void set_fft_len(int length);

    /// 0 until one is set.
    int get_fft_len() const { return fft_ ? fft_->get_length() : 0; }

    /// A power of two from 4 to 2^30: the sum of a cosine over the prototype's zeros from `freq` (a share of
    /// the sample rate) up, times 4 / `tolerance`. It may be below `len`, which `design` does not allow.
    static int estimate_fft_len(float freq, int len, float tolerance);

    /// `prototype` is symmetric, with an odd length of at most the FFT's. Gives (length + 1) / 2 taps.
    std::vector<float> design(std::span<const float> prototype);

private:
    void compute_amplitude(std::span<const float> prototype, int nbr_taps);
    void take_square_root();
    void compute_min_phase();
    void compute_impulse_response();

    std::optional<RealFft<double>> fft_;

    // Each step of the design leaves its result in one of these.
    std::vector<double> buf_time_; ///< The amplitude at every bin, then the magnitude.
    std::vector<double> buf_spec_; ///< The phase at every bin, then the impulse response.
    std::vector<double> buf_work_;
};

} // namespace dsp
