#pragma once

#include "effect/dsp/stereo.h"
#include "effect/veltrane_dsp.h"
#include "tests/support/signals.h"

#include <atomic>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace test {

using StereoSignal = dsp::Stereo<Signal>;

/// What the effect learns when it asks its host.
struct HostAnswers {
    std::atomic<bool> can_tempo = false;
    bool stereo_in = true;
    bool stereo_out = true;
    bool has_midi = false;
};

/// The effect in its default state, with just enough of a host around it.
class EffectRig {
public:
    /// Natural values by parameter index.
    using Settings = std::initializer_list<std::pair<int, double>>;

    /// At 48000 Hz, with the settings in force from the first sample.
    explicit EffectRig(Settings settings = {});

    /// Only linked to the host; neither initialised nor given a rate.
    struct Bare {};
    explicit EffectRig(Bare);

    void set(Settings settings);
    /// Loads a factory program.
    void load(std::string_view program_name);
    /// As a host does it: followed by a reset.
    void set_rate(float rate);

    /// Into buffers of their own, which hold `untouched` before.
    StereoSignal render(const StereoSignal& in, int block_len = 512);
    /// The left output, with `in` on both inputs.
    Signal render(const Signal& in, int block_len = 512);

    static constexpr float untouched = 7;

    HostAnswers host;
    VeltraneDsp effect;
};

} // namespace test
