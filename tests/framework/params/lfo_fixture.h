#pragma once

#include "framework/params/full_lfo_param.h"
#include "tests/support/silent_dsp.h"

namespace test {

/// An amount in hertz with its LFO. At its sample rate a glide takes 100 samples and a beat 500.
struct LfoFixture {
    struct Modifier {
        static constexpr double limit = 5000;
    };
    struct DepthModifier {
        static double conv_depth(double depth) { return depth * 1000; }
    };

    LfoFixture() {
        const auto base = qrv::mem::make_shared<LinearParam>("Amount", -5000, 5000);
        base->init(0, 0);
        lfo.init(base, dsp, 1, 2, 3);
        lfo.set_sample_freq(1000);
        lfo.set_listener(&moved);
    }

    mppi::NormalizedParamInterface& amount() { return dsp.use_param(0); }
    mppi::NormalizedParamInterface& period() { return dsp.use_param(1); }
    mppi::NormalizedParamInterface& depth() { return dsp.use_param(2); }
    mppi::NormalizedParamInterface& waveform() { return dsp.use_param(3); }

    double advance(int nbr_samples) {
        lfo.process_block(nbr_samples);
        return lfo.get_output();
    }

    SilentDsp dsp;
    mppi::NotificationFlag moved;
    mppi::FullLfoParam<Modifier, 1, DepthModifier> lfo;
};

} // namespace test
