#pragma once

#include "effect/dsp/denormal.h"
#include "effect/dsp/stereo_filter_run.h"

#include <span>

namespace dsp {

/// Second-order high-pass made of two trapezoidal integrators. Its state is what the integrators hold, which
/// keeps its meaning when the cutoff moves, so that a jump of the cutoff does not make it ring. At a fixed
/// cutoff it is the bilinear transform of s^2 / (s^2 + s/Q + 1), the same filter as the high-pass of
/// `Biquad`. A new one has Q 1/sqrt(2) and passes its input unchanged. Audio thread only.
class StateVariableHighPass {
public:
    /// With g = tan(pi cutoff / fs), k = 1/Q and h = 1 / (1 + g (g + k)), and u = x - s2 the input less the
    /// low-pass state:  s1' = a s1 + b u;  s2' = (s2 + b s1) + c u;  y = d u + e s1.
    template <class T>
    struct Coefs {
        T a, b, c, d, e;
    };

    using StereoRun = StereoFilterRun<StateVariableHighPass>;

    StateVariableHighPass();

    void set_q(float q);
    void set_sample_freq(float sample_freq);

    /// In hertz; above 0 and below half the sample rate. Costs one tangent when it changes.
    void set_freq(float freq);

    float process_sample(float x) { return state_.step(coefs_, x); }

    /// `out` may be `in`.
    void process_block(std::span<float> out, std::span<const float> in);

    /// The cutoff stays.
    void clear_buffers() { state_ = {}; }

private:
    friend StereoRun;

    template <class T>
    struct State {
        T s1{};                         ///< The band-pass integrator.
        T s2{};                         ///< The low-pass integrator.
        T offset = T{} + anti_denormal; ///< Added to every other input: silence settles on this, not on 0.

        T step(const Coefs<T>& c, T x) {
            const T u = (x + offset) - s2;
            const T y = c.d * u + c.e * s1;
            *this = {
                .s1 = c.a * s1 + c.b * u, .s2 = (s2 + c.b * s1) + c.c * u, .offset = anti_denormal - offset};
            return y;
        }
    };

    void update_coefs();

    Coefs<float> coefs_{};
    State<float> state_;
    float k_ = 0;
    float sample_freq_ = 44100;
    float freq_ = 0;
};

} // namespace dsp
