/*
 * Checks the biquad filter by its coefficients, by its measured gain, and by comparing two ways of
 * running it sample for sample. The filter keeps state between calls, so consecutive blocks
 * continue one signal. A filter whose sample rate is not set uses its default.
 */
#include "effect/dsp/biquad.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dsp {
namespace {

using test::Signal;
using Type = Biquad::Type;

// One over the square root of two, the Q at which a second-order high pass has no resonance peak.
constexpr float butterworth = 0.70710677f;

Biquad make_high_pass(float cutoff) {
    Biquad filter;
    filter.set_type(Type::high_pass, butterworth);
    filter.set_freq(cutoff);
    return filter;
}

// The signal is taken by value and filtered in place, so input and output may be the same block.
Signal filtered(Biquad& filter, Signal signal) {
    filter.process_block(signal, signal);
    return signal;
}

TEST(Biquad, NewFilterPassesItsInput) {
    Biquad filter;
    EXPECT_LT(test::max_difference(filtered(filter, test::noise(500)), test::noise(500)), 1e-5);
}

TEST(Biquad, HighPassHasTheKnownCoefficients) {
    // These values belong to the default rate of 44100 Hz: a2 is about 1 - 1.4142 * 2 * pi * 20 /
    // 44100 = 0.996.
    const auto coefs = make_high_pass(20).get_coefs();
    EXPECT_FLOAT_EQ(coefs.b0, 0.9979871f);
    EXPECT_FLOAT_EQ(coefs.b1, -1.9959742f);
    EXPECT_FLOAT_EQ(coefs.b2, 0.9979871f);
    EXPECT_FLOAT_EQ(coefs.a1, -1.9959702f);
    EXPECT_FLOAT_EQ(coefs.a2, 0.9959783f);
}

TEST(Biquad, EachTypeHasItsGainBelowAtAndAboveItsFrequency) {
    const struct {
        Type type;
        float param_1, param_2;
        double low, centre, high;
    } cases[] = {
        {Type::low_pass, 2, 9, 1, 2, 0},
        {Type::high_pass, 0.5f, 9, 0, 0.5, 1},
        {Type::peak, 3, 2, 1, 3, 1},
        {Type::band_pass, 0.5f, 2, 0, 0.5, 0},
    };
    // In every row the gain at the centre equals param_1. The sample rate is set last, so it has
    // to update coefficients already chosen.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Biquad filter;
        filter.set_type(c.type, c.param_1, c.param_2);
        filter.set_freq(5000);
        filter.set_sample_freq(48000);
        const auto gain = [&filter](double freq) {
            return test::amplitude_at(filtered(filter, test::sine(freq, 48000, 8000)), freq, 48000);
        };
        EXPECT_NEAR(gain(100), c.low, 0.01);
        EXPECT_NEAR(gain(5000), c.centre, 0.001);
        EXPECT_NEAR(gain(23000), c.high, 0.01);
    }
}

TEST(Biquad, StereoRunsGiveTheBitsOfSingleSamples) {
    // The copy is made before any sample runs, so both pairs start alike. Each run has to hand its
    // state back to the pair, because the next length continues from there; a run of length 0 must
    // change nothing.
    Stereo<Biquad> pair{make_high_pass(20), make_high_pass(3000)};
    Stereo<Biquad> singles = pair;
    for (const unsigned len : {1, 0, 256, 7, 2}) {
        const Stereo<Signal> in{test::noise(len, 1, len), test::noise(len, 1, len + 1)};
        Biquad::StereoRun run(pair);
        for (unsigned i = 0; i < len; ++i) {
            const Float4 out = run.step(Float4{in[0][i], in[1][i]});
            for (const int ch : {0, 1}) {
                ASSERT_EQ(out[ch], singles[ch].process_sample(in[ch][i])) << i << " of " << len;
            }
        }
    }
}

TEST(Biquad, SilenceAfterASignalNeverGetsDenormal) {
    Biquad filter = make_high_pass(1000);
    filtered(filter, test::noise(100));
    // Long enough for the decay to pass below the smallest normal float; an exact zero is allowed.
    for (int i = 0; i < 5000; ++i) {
        ASSERT_NE(std::fpclassify(filter.process_sample(0)), FP_SUBNORMAL) << i;
    }
}

} // namespace
} // namespace dsp
