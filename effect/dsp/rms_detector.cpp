/*
 * Smooths the squared samples with a one-pole filter, whose history carries over between blocks,
 * and returns the root of its last output.
 */
#include "effect/dsp/rms_detector.h"

#include <cmath>
#include <numbers>

namespace dsp {

RmsDetector::RmsDetector() {
    update_coefs();
}

void RmsDetector::set_sample_freq(float sample_freq) {
    sample_freq_ = sample_freq;
    update_coefs();
}

void RmsDetector::set_time(float time) {
    time_ = time;
    update_coefs();
}

float RmsDetector::process_block(std::span<const float> in) {
    // The factor c0 is taken out of the loop.
    double sum = y_hist_ / c0_;
    double prev_square = x_hist_ / c0_;
    for (const double x : in) {
        const double square = x * x;
        sum = (square + prev_square) - c1_ * sum;
        prev_square = square;
    }
    // Stored with the scale put back, so the level stays the same when the coefficients change
    // between blocks.
    y_hist_ = sum * c0_;
    x_hist_ = prev_square * c0_;
    return static_cast<float>(std::sqrt(y_hist_));
}

void RmsDetector::clear_buffers() {
    x_hist_ = 0;
    y_hist_ = 0;
}

void RmsDetector::update_coefs() {
    const double u = 1 / std::tan(std::numbers::pi / (time_ * sample_freq_));
    const double c0 = 1 / (u + 1);
    c0_ = static_cast<float>(c0);
    // Since 1 + c1 equals 2 c0, the gain at 0 Hz is 1 and a constant input settles on its own
    // magnitude.
    c1_ = static_cast<float>((1 - u) * c0);
}

} // namespace dsp
