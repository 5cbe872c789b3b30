#pragma once

#include <span>

namespace dsp {

/// Running level of a signal: a one-pole low-pass on its square.
class RmsDetector {
public:
    RmsDetector();

    void set_sample_freq(float sample_freq);

    /// In seconds; the cutoff is 1 / `time` hertz.
    void set_time(float time);

    /// Returns the level after the last sample.
    float process_block(std::span<const float> in);

    void clear_buffers();

private:
    void update_coefs();

    float sample_freq_ = 44100;
    float time_ = 0.03f;

    // H(z) = c0 (1 + z^-1) / (1 + c1 z^-1)
    float c0_ = 0;
    float c1_ = 0;
    double x_hist_ = 0; ///< The last square, times `c0_`.
    double y_hist_ = 0;
};

} // namespace dsp
