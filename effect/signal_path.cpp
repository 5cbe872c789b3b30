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
    const Blocks dry = dry_.first(len);
    const Blocks work = work_.first(len);

    take_input(buffers, start, dry);
    follow_envelope(dry, buffers.stereo_out);
    update_shift(amount);

    for (int ch = 0; ch < buffers.get_nbr_outputs(); ++ch) {
        delay_.read_delay(ch, work[ch], dry[ch]);
    }
    if (routing_ == Routing::feedback) {
        mix_dry_wet(buffers, start, dry, work);
    }
    if (buffers.stereo_out) {
        shifter_.shift_stereo(work);
    } else {
        shifter_.shift_mono(work[0]);
    }
    if (routing_ == Routing::direct) {
        mix_dry_wet(buffers, start, dry, work);
    }

    for (int ch = 0; ch < buffers.get_nbr_outputs(); ++ch) {
        delay_.write_delay(ch, work[ch]);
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

void SignalPath::follow_envelope(const Blocks& dry, bool stereo) {
    if (!env_active_) {
        return;
    }
    if (stereo) {
        const auto levels = dsp::EnvFollower::process_stereo(env_follower_, {dry[0], dry[1]});
        env_level_ = (levels[1] + levels[0]) * 0.5f;
    } else {
        env_level_ = env_follower_[0].process_block(dry[0]);
    }
}

void SignalPath::update_shift(double amount) {
    shifter_.set_shift(static_cast<float>(env_level_ * env_amount_) + static_cast<float>(amount));
}

void SignalPath::mix_dry_wet(const Buffers& buffers, int start, const Blocks& dry, const Blocks& wet) const {
    const float wet_gain = wet_share_;
    const float dry_gain = 1 - wet_share_;
    for (int ch = 0; ch < buffers.get_nbr_outputs(); ++ch) {
        float* const out = buffers.out[ch] + start;
        for (std::size_t i = 0; i < dry[ch].size(); ++i) {
            const float mix = dry_gain * dry[ch][i] + wet_gain * wet[ch][i];
            out[i] = buffers.accumulate ? out[i] + mix : mix;
        }
    }
}
