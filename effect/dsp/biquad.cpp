/*
 * Designs a second-order filter and runs it over samples. set_type() picks an analog numerator and
 * denominator, normalized to the cutoff, and transform_s_to_z() turns them into coefs_ for the
 * present frequency and rate. Each setter that alters one of these repeats the transform but keeps
 * the filter's state.
 */
#include "effect/dsp/biquad.h"

#include <cmath>
#include <numbers>

namespace dsp {

Biquad::Biquad() {
    // With gain and Q both 1, numerator and denominator are equal and cancel out.
    set_type(Type::peak, 1, 1);
}

void Biquad::set_type(Type type, float param_1, float param_2) {
    set_type_coefs(type, param_1, param_2);
    transform_s_to_z();
}

void Biquad::set_sample_freq(float sample_freq) {
    sample_freq_ = sample_freq;
    transform_s_to_z();
}

void Biquad::set_freq(float freq) {
    if (freq != freq_) {
        freq_ = freq;
        transform_s_to_z();
    }
}

void Biquad::process_block(std::span<float> out, std::span<const float> in) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        out[i] = process_sample(in[i]);
    }
}

void Biquad::set_type_coefs(Type type, float param_1, float param_2) {
    switch (type) {
    case Type::low_pass:
        s_b_ = {1, 0, 0};
        s_a_ = {1, 1 / param_1, 1};
        break;
    case Type::high_pass:
        s_b_ = {0, 0, 1};
        s_a_ = {1, 1 / param_1, 1};
        break;
    case Type::peak:
        s_b_ = {1, param_1 / param_2, 1};
        s_a_ = {1, 1 / param_2, 1};
        break;
    case Type::band_pass:
        s_b_ = {0, param_1 / param_2, 0};
        s_a_ = {1, 1 / param_2, 1};
        break;
    }
}

void Biquad::transform_s_to_z() {
    // Prewarps, so that the cutoff lands exactly on freq_. At a quarter of the sample rate the
    // tangent is 1 and so is u.
    const double u = 1 / std::tan(freq_ * std::numbers::pi / sample_freq_);
    const auto to_z = [u](const Polynomial& s) {
        // Puts u (1 - z^-1) / (1 + z^-1) in place of s and multiplies out (1 + z^-1)^2, which
        // cancels between numerator and denominator.
        const double square_term = s[2] * (u * u);
        return std::array{s[0] + square_term + s[1] * u, 2 * (s[0] - square_term),
                          s[0] + square_term - s[1] * u};
    };
    const auto b = to_z(s_b_);
    const auto a = to_z(s_a_);
    // Dividing by a[0] makes the factor of y[n] 1, which is why Coefs has no a0.
    const auto scaled = [scale = 1 / a[0]](double coef) { return static_cast<float>(coef * scale); };
    coefs_ = {
        .b0 = scaled(b[0]), .b1 = scaled(b[1]), .b2 = scaled(b[2]), .a1 = scaled(a[1]), .a2 = scaled(a[2])};
}

} // namespace dsp
