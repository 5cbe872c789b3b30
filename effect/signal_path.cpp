#include "effect/signal_path.h"

#include <cmath>

namespace {

/// Below this rate the fixed cutoffs of the high-pass and the limiter would pass half of it.
constexpr float min_sample_freq = 100;

constexpr double min_env_amount = 1e-9;

/// Copies a block, with silence in place of whatever cannot be audio. A sample that is infinite, not a number
/// or large enough to overflow would stay in the recursive filters for good.
void copy_sane(std::span<float> out, const float* in) {
    constexpr float max_magnitude = 1e9f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = std::abs(in[i]) <= max_magnitude ? in[i] : 0.0f;
    }
}

/// The shift works in place, so the order decides whether the listener hears the signal before it or after.
template <class Shift, class Mix>
void shift_and_mix(Routing routing, Shift shift, Mix mix) {
    if (routing == Routing::feedback) {
        mix();
        shift();
    } else {
        shift();
        mix();
    }
}

} // namespace

SignalPath::SignalPath() {
    for (auto& follower : env_follower_) {
        follower.set_hold(0);
    }
}

bool SignalPath::set_sample_freq(float sample_freq) {
    if (!std::isfinite(sample_freq) || sample_freq < min_sample_freq ||
        !delay_.resize_delay_lines(sample_freq)) {
        return false;
    }
    shifter_.set_sample_freq(sample_freq);
    for (auto& follower : env_follower_) {
        follower.set_sample_freq(sample_freq);
    }
    return true;
}

void SignalPath::set_envelope(double amount, float attack, float release) {
    for (auto& follower : env_follower_) {
        follower.set_attack(attack);
        follower.set_release(release);
    }
    env_amount_ = amount;
    env_active_ = std::abs(amount) >= min_env_amount;
    if (!env_active_) {
        env_level_ = 0;
    }
}

void SignalPath::process_sub_block(const Buffers& buffers, int start, int len, double amount) {
    amount_ = amount;
    accumulate_ = buffers.accumulate;
    const Blocks dry = dry_.first(len);
    take_input(buffers, start, dry);
    if (buffers.stereo_out) {
        process_block_stereo({buffers.out[0] + start, buffers.out[1] + start}, dry);
    } else {
        process_block_mono(buffers.out[0] + start, dry[0]);
    }
    delay_.advance_write_pos(len);
}

void SignalPath::clear_buffers() {
    for (auto& follower : env_follower_) {
        follower.clear_buffers();
    }
    shifter_.clear_buffers();
    delay_.clear_buffers();
}

// The input is copied before any output is written, since the two may be the same memory.
void SignalPath::take_input(const Buffers& buffers, int start, const Blocks& dry) {
    copy_sane(dry[0], buffers.in[0] + start);
    copy_sane(dry[1], buffers.in[buffers.stereo_in ? 1 : 0] + start);
    if (buffers.stereo_in && !buffers.stereo_out) {
        for (std::size_t i = 0; i < dry[0].size(); ++i) {
            dry[0][i] = (dry[1][i] + dry[0][i]) * 0.5f;
        }
    }
}

void SignalPath::process_block_mono(float* out, std::span<const float> in) {
    if (env_active_) {
        env_level_ = env_follower_[0].process_block(in);
    }
    update_shift();

    const std::span<float> work = work_.first(in.size())[0];
    delay_.read_delay(0, work, in);
    shift_and_mix(
        routing_, [&] { shifter_.shift_mono(work); }, [&] { mix_dry_wet_mono(out, in, work); });
    delay_.write_delay(0, work);
}

void SignalPath::process_block_stereo(dsp::Stereo<float*> out, const Blocks& in) {
    if (env_active_) {
        const auto levels = dsp::EnvFollower::process_stereo(env_follower_, {in[0], in[1]});
        env_level_ = (levels[1] + levels[0]) * 0.5f;
    }
    update_shift();

    const Blocks work = work_.first(in[0].size());
    delay_.read_delay(0, work[0], in[0]);
    delay_.read_delay(1, work[1], in[1]);
    shift_and_mix(
        routing_, [&] { shifter_.shift_stereo(work); }, [&] { mix_dry_wet_stereo(out, in, work); });
    delay_.write_delay(0, work[0]);
    delay_.write_delay(1, work[1]);
}

void SignalPath::update_shift() {
    shifter_.set_shift(static_cast<float>(env_level_ * env_amount_) + static_cast<float>(amount_));
}

void SignalPath::mix_dry_wet_mono(float* out, std::span<const float> dry, std::span<const float> wet) const {
    const float wet_gain = wet_share_;
    const float dry_gain = 1 - wet_share_;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        const float mix = dry_gain * dry[i] + wet_gain * wet[i];
        out[i] = accumulate_ ? out[i] + mix : mix;
    }
}

void SignalPath::mix_dry_wet_stereo(dsp::Stereo<float*> out, const Blocks& dry, const Blocks& wet) const {
    mix_dry_wet_mono(out[0], dry[0], wet[0]);
    mix_dry_wet_mono(out[1], dry[1], wet[1]);
}
