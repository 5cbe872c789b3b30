#pragma once

#include "effect/delay_line.h"
#include "effect/dsp/env_follower.h"
#include "effect/dsp/stereo.h"
#include "effect/frequency_shifter.h"
#include "effect/routing.h"
#include "effect/sub_block.h"

#include <span>

/// The effect's audio, a sub-block at a time. Audio thread only.
///
///     in --+--> (+) --a--> shifter --b--> limiter --> delay --+
///          |     ^------------------- feedback ---------------+
///          +--> envelope follower, which adds to the shift
///
/// The output mixes the input with point a (`Routing::feedback`) or point b (`Routing::direct`).
class SignalPath {
public:
    /// The host's buffers. The right ones are touched only when they are connected, and outputs may be
    /// inputs.
    struct Buffers {
        float* const* out;
        const float* const* in;
        bool stereo_out;
        bool stereo_in;
        bool accumulate; ///< Adds to the outputs.

        int get_nbr_outputs() const { return stereo_out ? 2 : 1; }
    };

    SignalPath();

    /// Allocates, and must come before the first sub-block. Returns false, with nothing changed, for a rate
    /// that the effect cannot run at.
    bool set_sample_freq(float sample_freq);

    /// `amount` is the shift in hertz at an input level of 1; the times are in seconds.
    void set_envelope(double amount, float attack, float release);
    void set_delay(float time) { delay_.set_delay(time); }
    void set_feedback(double feedback) { delay_.set_feedback(feedback); }
    void set_routing(Routing routing) { routing_ = routing; }
    /// From 0 to 1.
    void set_wet_share(float share) { wet_share_ = share; }

    bool is_feedback_active() const { return delay_.is_feedback_active(); }
    int get_max_sub_block() const { return delay_.get_max_sub_block(); }

    /// Processes `len` frames from `start` on, at most `get_max_sub_block()`. `amount` is the shift in hertz
    /// without the envelope's part.
    void process_sub_block(const Buffers& buffers, int start, int len, double amount);

    void clear_buffers();

private:
    using Blocks = dsp::Stereo<std::span<float>>;

    void take_input(const Buffers& buffers, int start, const Blocks& dry);
    void process_block_mono(float* out, std::span<const float> in);
    void process_block_stereo(dsp::Stereo<float*> out, const Blocks& in);
    void update_shift();
    void mix_dry_wet_mono(float* out, std::span<const float> dry, std::span<const float> wet) const;
    void mix_dry_wet_stereo(dsp::Stereo<float*> out, const Blocks& dry, const Blocks& wet) const;

    dsp::Stereo<dsp::EnvFollower> env_follower_;
    double env_amount_ = 0;
    bool env_active_ = false;
    float env_level_ = 0;

    FrequencyShifter shifter_;
    DelayLine delay_;
    Routing routing_ = Routing::direct;
    float wet_share_ = 1;

    // Of the present sub-block.
    double amount_ = 0;
    bool accumulate_ = false;
    SubBlockBuffer dry_;
    SubBlockBuffer work_;
};
