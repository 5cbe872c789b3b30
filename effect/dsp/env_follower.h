#pragma once

#include "effect/dsp/stereo.h"

#include <cstdint>
#include <span>

namespace dsp {

/// Follows the power of a signal, with separate speeds up and down and a hold before it goes down.
/// Times are in seconds.
class EnvFollower {
public:
    EnvFollower();

    void set_sample_freq(float sample_freq);
    void set_attack(float time);
    void set_hold(float time);
    void set_release(float time);

    /// Returns the level (the root of the power) after the last sample.
    float process_block(std::span<const float> in);

    /// `process_block` for both channels, in the time of one.
    static Stereo<float> process_stereo(Stereo<EnvFollower>& followers, Stereo<std::span<const float>> in);

    void clear_buffers();

private:
    /// For one channel, or for a vector of them.
    template <class Float, class Int>
    struct Core {
        Float attack_coef;
        Float release_coef;
        Int hold_len;
        Float env;
        Int hold_count; ///< Samples of hold that are left.

        void step(Float x);
    };

    void update_coefs();
    void flush_denormal();
    float end_block();

    float sample_freq_ = 44100;
    float attack_time_ = 0.005f;
    float hold_time_ = 0.02f;
    float release_time_ = 0.25f;
    Core<float, std::int32_t> core_{};
};

} // namespace dsp
