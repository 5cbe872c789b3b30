#pragma once

#include <cstdint>

namespace dsp {

/// Low-frequency oscillator that moves a block at a time. Audio thread only.
class OscLfo {
public:
    /// The codes are stored in programs. Any other code gives the value 0.
    enum class Shape {
        sine,
        triangle,
        square,
        ramp_up,
        cos_up,
        ramp_down,
        cos_down,
        random,      ///< A new value each cycle.
        brown_noise, ///< Noise that falls by 6 dB an octave above the LFO's frequency.
        red_noise,   ///< The same with 12 dB.
    };
    static constexpr int nbr_shapes = 10;

    OscLfo();

    void set_shape(Shape shape);
    void set_sample_freq(float sample_freq);

    /// In seconds.
    void set_period(double period);

    /// In cycles, from 0 to 1.
    void set_phase(double phase) { pos_ = phase * cycle_len; }
    double get_phase() const { return pos_ / cycle_len; }

    /// Kept for the owner, who scales the wave by it; `get_val` does not.
    void set_depth(float depth) { depth_ = depth; }
    float get_depth() const { return depth_; }

    /// Back to phase 0 and silent noise. The random sequence runs on.
    void reset();

    void advance(int nbr_samples);

    /// From -1 to 1; the two noises may overshoot.
    float get_val() const;

private:
    /// A cycle has one unit of phase for each segment of the sine table.
    static constexpr double cycle_len = 16;

    bool is_noise() const { return shape_ == Shape::brown_noise || shape_ == Shape::red_noise; }
    void update_step();
    void draw_random();

    Shape shape_ = Shape::sine;
    float depth_ = 1;
    float sample_freq_ = 44100;
    double period_ = 0.5;
    double pos_ = 0;
    double step_ = 0; ///< Units of phase per sample.

    std::uint32_t rnd_state_ = 1;
    float rnd_val_ = 0;
    int rnd_count_ = 0; ///< Samples since the noise's last draw.
    float noise_gain_ = 0;
    float smooth_coef_ = 0;
    float smooth_1_ = 0;
    float smooth_2_ = 0;
};

} // namespace dsp
