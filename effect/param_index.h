#pragma once

/// The place of each parameter in the effect's list, and so in every stored program.
struct ParamIndex {
    enum : int {
        tempo,
        dry_wet,
        amount,
        lfo_period,
        lfo_depth,
        lfo_waveform,
        env_amount,
        env_attack,
        env_release,
        delay_routing,
        delay_time,
        delay_feedback,
        count,
    };
};
