/*
 * Follows the power of a signal with separate attack, hold and release, and returns its square
 * root at the end of a block. The setters turn times into per-sample values through
 * update_coefs(). process_block() and process_stereo() run the same Core::step(), on one channel
 * or on both at once, and finish in end_block().
 */
#include "effect/dsp/env_follower.h"

#include "effect/dsp/simd.h"

#include <cmath>

namespace dsp {
namespace {

// Below one sample the envelope jumps straight to the input's power, which also keeps a time of 0
// out of the division. A time of 100 samples gives about 0.00995.
float one_pole_coef(float time_in_samples) {
    return time_in_samples < 1 ? 1.0f : static_cast<float>(1.0 - std::exp(-1 / time_in_samples));
}

} // namespace

// Selects values instead of branching, so that each lane of a vector can be in a phase of its own.
// A rise reloads the hold count; after that the envelope stands still for hold_len samples before
// the release sets in.
template <class Float, class Int>
inline void EnvFollower::Core<Float, Int>::step(Float x) {
    const Float rise = x * x - env;
    const auto rising = rise > 0;
    const auto holding = hold_count > 0;
    env += rising ? rise * attack_coef : rise * (holding ? Float{} : release_coef);
    hold_count = rising ? hold_len : (holding ? hold_count - 1 : hold_count);
}

EnvFollower::EnvFollower() {
    update_coefs();
    clear_buffers();
}

void EnvFollower::set_sample_freq(float sample_freq) {
    sample_freq_ = sample_freq;
    update_coefs();
}

void EnvFollower::set_attack(float time) {
    attack_time_ = time;
    update_coefs();
}

void EnvFollower::set_hold(float time) {
    hold_time_ = time;
    update_coefs();
}

void EnvFollower::set_release(float time) {
    release_time_ = time;
    update_coefs();
}

float EnvFollower::process_block(std::span<const float> in) {
    auto core = core_;
    for (const float x : in) {
        core.step(x);
    }
    core_ = core;
    return end_block();
}

Stereo<float> EnvFollower::process_stereo(Stereo<EnvFollower>& followers, Stereo<std::span<const float>> in) {
    const auto& left = followers[0].core_;
    const auto& right = followers[1].core_;
    Core<Float4, Int4> both{
        .attack_coef = Float4{left.attack_coef, right.attack_coef},
        .release_coef = Float4{left.release_coef, right.release_coef},
        .hold_len = Int4{left.hold_len, right.hold_len},
        .env = Float4{left.env, right.env},
        .hold_count = Int4{left.hold_count, right.hold_count},
    };
    // Both channels must be equally long, since the left one's length counts for both.
    for (std::size_t i = 0; i < in[0].size(); ++i) {
        both.step(Float4{in[0][i], in[1][i]});
    }
    // Only these two fields are written back, as step() changes no others.
    for (std::size_t ch = 0; ch < followers.size(); ++ch) {
        followers[ch].core_.env = both.env[ch];
        followers[ch].core_.hold_count = both.hold_count[ch];
    }
    return {followers[0].end_block(), followers[1].end_block()};
}

void EnvFollower::clear_buffers() {
    core_.env = 0;
    core_.hold_count = core_.hold_len;
}

void EnvFollower::update_coefs() {
    core_.attack_coef = one_pole_coef(sample_freq_ * attack_time_);
    core_.release_coef = one_pole_coef(sample_freq_ * release_time_);
    // A hold already running keeps its old count; the new length applies from the next rise. At
    // 48000 Hz, 0.01 s makes 480 samples.
    core_.hold_len = static_cast<std::int32_t>(std::lround(sample_freq_ * hold_time_));
}

void EnvFollower::flush_denormal() {
    // Well above the denormal numbers: with a slow release, the step gets there long before the envelope.
    constexpr float min_power = 1e-30f;
    if (core_.env < min_power) {
        core_.env = 0;
    }
}

float EnvFollower::end_block() {
    flush_denormal();
    // env holds squares: a steady input of 0.5 settles at 0.25 and reads as 0.5.
    return std::sqrt(core_.env);
}

} // namespace dsp
