#pragma once

namespace dsp {

/// A cosine and a sine sample that turn by a fixed angle at each step.
class OscSinCosEulerBase {
public:
    /// In radians.
    void set_step_angle(double angle);

    /// Back to angle 0.
    void clear_state();

    float get_cos() const { return cos_state_; }
    float get_sin() const { return sin_state_; }

    void step() {
        const float c = cos_state_;
        const float s = sin_state_;
        cos_state_ = cos_step_ * c - sin_step_ * s;
        sin_state_ = sin_step_ * c + cos_step_ * s;
    }

    /// Restores the amplitude of 1, from which rounding makes the steps drift. Due once a block.
    void normalize();

private:
    float cos_state_ = 1;
    float sin_state_ = 0;
    float cos_step_ = 1;
    float sin_step_ = 0;
};

/// Quadrature oscillator tuned in hertz.
class OscSinCosEuler : public OscSinCosEulerBase {
public:
    void set_sample_freq(float sample_freq);

    /// A negative frequency turns the other way.
    void set_freq(float freq);

private:
    void update_step();

    float sample_freq_ = 44100;
    float freq_ = 0;
};

} // namespace dsp
