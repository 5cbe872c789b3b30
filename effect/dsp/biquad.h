#pragma once

#include "effect/dsp/denormal.h"
#include "effect/dsp/stereo_filter_run.h"

#include <array>
#include <span>

namespace dsp {

/// Second-order filter in direct form I, designed from an analog prototype by the bilinear transform.
/// A new one passes its input unchanged.
class Biquad {
public:
    enum class Type { low_pass, high_pass, peak, band_pass };

    /// y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2]
    template <class T>
    struct Coefs {
        T b0, b1, b2, a1, a2;
    };

    using StereoRun = StereoFilterRun<Biquad>;

    Biquad();

    /// Low-pass and high-pass: `param_1` is Q. Peak and band-pass: `param_1` is the linear gain, `param_2` Q.
    void set_type(Type type, float param_1, float param_2 = 1);

    void set_sample_freq(float sample_freq);

    /// The cutoff or centre in hertz; above 0 and below half the sample rate.
    void set_freq(float freq);

    const Coefs<float>& get_coefs() const { return coefs_; }

    float process_sample(float x) { return state_.step(coefs_, x); }

    /// `out` may be `in`.
    void process_block(std::span<float> out, std::span<const float> in);

    void clear_buffers() { state_ = {}; }

private:
    friend StereoRun;

    /// The factors of s^0, s^1 and s^2, with s normalized to the cutoff.
    using Polynomial = std::array<float, 3>;

    template <class T>
    struct State {
        T x1{}, x2{}, y1{}, y2{};
        T offset = T{} + anti_denormal; ///< Added to every other sample.

        T step(const Coefs<T>& c, T x) {
            const T y = (x2 * c.b2 + x1 * c.b1) + (x * c.b0 + offset) - (y2 * c.a2 + y1 * c.a1);
            *this = {.x1 = x, .x2 = x1, .y1 = y, .y2 = y1, .offset = anti_denormal - offset};
            return y;
        }
    };

    void set_type_coefs(Type type, float param_1, float param_2);
    void transform_s_to_z();

    Coefs<float> coefs_{};
    State<float> state_;
    Polynomial s_b_{};
    Polynomial s_a_{};
    float sample_freq_ = 44100;
    float freq_ = 1000;
};

} // namespace dsp
