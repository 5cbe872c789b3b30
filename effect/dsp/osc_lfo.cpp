/*
 * Moves a phase through a cycle of 16 units or, for the noises, draws and smooths a random number
 * every 256 samples. `advance` changes this state and `get_val` only reads it, so the owner
 * advances once a block and may read as often as it likes. The setters of shape, sample rate and
 * period all go through `update_step`, which derives the speed and the noise filter from the three
 * together.
 */
#include "effect/dsp/osc_lfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace dsp {
namespace {

constexpr double two_pi = 2 * std::numbers::pi;

constexpr int samples_per_draw = 256;

/// The noises' highest cutoff, as a share of the rate of the draws.
constexpr float max_noise_cutoff = 0.4375f;

/// sin(2 pi x / 16) within 7e-5, from one cubic Hermite piece for each unit of x.
class SineTable {
public:
    // Each piece matches the sine and its slope at both ends, so neighbours join without a corner.
    // It is found as a t^3 + b t^2 + slope t + sine with t = x - s, then multiplied out into
    // powers of x.
    SineTable() {
        for (int s = 0; s < nbr_segments; ++s) {
            const double dy = sine(s + 1) - sine(s);
            const double a = slope(s + 1) + slope(s) - 2 * dy;
            const double b = 3 * dy - (2 * slope(s) + slope(s + 1));
            segments_[s] = {
                .c0 = static_cast<float>(((b - s * a) * s - slope(s)) * s + sine(s)),
                .c1 = static_cast<float>((3 * a * s - 2 * b) * s + slope(s)),
                .c2 = static_cast<float>(b - 3 * a * s),
                .c3 = static_cast<float>(a),
            };
        }
    }

    float operator()(double pos) const {
        float x = static_cast<float>(pos);
        const int whole = static_cast<int>(std::floor(x));
        // The mask needs a power of two. It wraps the segment, and the next line takes the same
        // whole cycles off x: 17.5 gives index 1 and x = 1.5. The half-cosine shapes rely on this,
        // as they ask for positions up to 20.
        const int index = whole & (nbr_segments - 1);
        x -= static_cast<float>(whole - index);
        const Segment& s = segments_[index];
        return ((x * s.c3 + s.c2) * x + s.c1) * x + s.c0;
    }

private:
    static constexpr int nbr_segments = 16;

    /// A polynomial in the position within the cycle, not within the segment.
    struct Segment {
        float c0, c1, c2, c3;
    };

    static double sine(double x) { return std::sin(x / nbr_segments * two_pi); }

    static double slope(double x) {
        constexpr double h = 1.0 / 2048;
        return (sine(x + h) - sine(x - h)) / (2 * h);
    }

    std::array<Segment, nbr_segments> segments_{};
};

const SineTable& sine_table() {
    static const SineTable table;
    return table;
}

} // namespace

OscLfo::OscLfo() {
    // Built here, so that the audio thread never has to.
    sine_table();
    update_step();
}

void OscLfo::set_shape(Shape shape) {
    shape_ = shape;
    update_step();
}

void OscLfo::set_sample_freq(float sample_freq) {
    sample_freq_ = sample_freq;
    update_step();
}

void OscLfo::set_period(double period) {
    period_ = period;
    update_step();
}

void OscLfo::reset() {
    pos_ = 0;
    rnd_val_ = 0;
    rnd_count_ = 0;
    smooth_1_ = 0;
    smooth_2_ = 0;
}

void OscLfo::advance(int nbr_samples) {
    if (is_noise()) {
        // The remainder carries over, so the draws keep their rate whatever the block size: with
        // blocks of 100 samples the third reaches 300, draws once and leaves 44.
        for (rnd_count_ += nbr_samples; rnd_count_ >= samples_per_draw; rnd_count_ -= samples_per_draw) {
            draw_random();
        }
        return;
    }
    pos_ += nbr_samples * step_;
    if (pos_ >= cycle_len) {
        // A long block may span several cycles; the random shape still draws only once for it.
        pos_ = std::fmod(pos_, cycle_len);
        if (shape_ == Shape::random) {
            draw_random();
        }
    }
}

float OscLfo::get_val() const {
    constexpr double quarter = cycle_len / 4;
    constexpr double half = cycle_len / 2;
    switch (shape_) {
    case Shape::sine:
        return sine_table()(pos_);
    case Shape::triangle:
        // Starts at 1, reaches -1 at half the cycle and returns.
        return static_cast<float>(std::abs(pos_ / quarter - 2) - 1);
    case Shape::square:
        return pos_ < half ? 1.0f : -1.0f;
    case Shape::ramp_up:
        return static_cast<float>(pos_ / half - 1);
    case Shape::cos_up:
        // Half the speed and a start at three quarters of the sine give a smooth rise from -1 to 1
        // in one cycle.
        return sine_table()(pos_ / 2 + 3 * quarter);
    case Shape::ramp_down:
        return static_cast<float>(1 - pos_ / half);
    case Shape::cos_down:
        return sine_table()(pos_ / 2 + quarter);
    case Shape::random:
        return rnd_val_;
    case Shape::brown_noise:
        return smooth_1_;
    case Shape::red_noise:
        return smooth_2_;
    }
    return 0;
}

void OscLfo::update_step() {
    step_ = cycle_len / (sample_freq_ * period_);
    // Worked out only while a noise is selected, which is why `set_shape` has to come through here
    // too.
    if (is_noise()) {
        const float draw_rate = sample_freq_ / samples_per_draw;
        const float cutoff = std::min(static_cast<float>(1 / period_), draw_rate * max_noise_cutoff);
        // This coefficient puts the 3 dB point of the one-pole smoother at `cutoff`. At 44100 Hz
        // and a period of 0.5 s there are 172 draws a second and the cutoff is 2 Hz, which gives a
        // coefficient of 0.070 and a gain of 6.56.
        const double b = 2 - std::cos(cutoff / draw_rate * two_pi);
        smooth_coef_ = static_cast<float>(std::sqrt(b * b - 1) + 1 - b);
        // Makes up for the power that the smoothing takes away.
        noise_gain_ = std::sqrt(draw_rate / (cutoff * 2));
    }
}

void OscLfo::draw_random() {
    constexpr std::uint32_t multiplier = 1103515245;
    constexpr std::uint32_t increment = 12345;
    constexpr std::int32_t half_range = 1 << 30;

    // The product may wrap at 2^32 without harm, because the modulus 2^31 divides it. From state 1
    // the first draw is 1103527590, which becomes 0.0277.
    rnd_state_ = (rnd_state_ * multiplier + increment) % (2u * half_range);
    rnd_val_ = static_cast<float>(static_cast<std::int32_t>(rnd_state_) - half_range) / half_range;
    smooth_1_ += (rnd_val_ * noise_gain_ - smooth_1_) * smooth_coef_;
    smooth_2_ += (smooth_1_ - smooth_2_) * smooth_coef_;
}

} // namespace dsp
