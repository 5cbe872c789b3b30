/*
 * Checks the two level detectors, which smooth the power of a signal and return its square root.
 * Times are in seconds and become sample counts through the sample rate. Both keep their state
 * between blocks until clear_buffers(), so the calls within a test form one continuous signal.
 */
#include "effect/dsp/env_follower.h"
#include "effect/dsp/rms_detector.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dsp {
namespace {

using test::Signal;

EnvFollower make_follower(float attack, float hold, float release) {
    EnvFollower follower;
    follower.set_attack(attack);
    follower.set_hold(hold);
    follower.set_release(release);
    follower.set_sample_freq(1000);
    return follower;
}

TEST(EnvFollower, PowerRisesHoldsAndFallsWithItsThreeTimes) {
    EnvFollower follower = make_follower(0.1f, 0.02f, 0.5f);
    // Squares the returned level, because the exponential curves hold for the power.
    const auto power_after = [&follower](int len, float value) {
        return std::pow(follower.process_block(Signal(len, value)), 2);
    };
    // At 1000 Hz the attack lasts 100 samples, after which the power has reached 1 - 1/e of 4,
    // about 2.53; the sign of the input is lost. The hold then keeps it exactly for 20 samples,
    // and 1 + 499 samples of release bring it down to 1/e of that.
    const double top = power_after(100, -2);
    EXPECT_NEAR(top, 4 * (1 - std::exp(-1)), 1e-4);
    EXPECT_EQ(power_after(20, 0), top);
    EXPECT_LT(power_after(1, 0), top);
    EXPECT_NEAR(power_after(499, 0), top * std::exp(-1), 1e-4);

    follower.clear_buffers();
    EXPECT_EQ(power_after(1, 0), 0);
}

TEST(EnvFollower, TimesBelowOneSampleAreImmediate) {
    // 0.0009 s is 0.9 of a sample at 1000 Hz.
    EnvFollower follower = make_follower(0.0009f, 0, 0);
    EXPECT_EQ(follower.process_block(Signal{0.5f}), 0.5f);
    EXPECT_EQ(follower.process_block(Signal{0.25f}), 0.25f);
}

TEST(EnvFollower, StereoBlocksGiveTheBitsOfSingleSamples) {
    Stereo<EnvFollower> pair{make_follower(0.01f, 0, 0.05f), make_follower(0.002f, 0.004f, 0.02f)};
    Stereo<EnvFollower> singles = pair;
    for (const unsigned len : {1, 256, 7, 2, 3, 100}) {
        const Stereo<Signal> in{test::noise(len, 1, len), test::noise(len, 1, len + 1)};
        Stereo<float> expected{};
        // The singles get one sample per call, and the level after the last one is what the whole
        // block must return, bit for bit.
        for (const int ch : {0, 1}) {
            for (const float& sample : in[ch]) {
                expected[ch] = singles[ch].process_block({&sample, 1});
            }
        }
        EXPECT_EQ(EnvFollower::process_stereo(pair, {in[0], in[1]}), expected) << len;
    }
}

TEST(RmsDetector, RisesWithItsCutoffToTheSignalsLevel) {
    RmsDetector detector;
    detector.set_time(0.1f);
    detector.set_sample_freq(48000);
    // The time constant of a 10 Hz cutoff is 764 samples.
    detector.process_block(Signal(700, 1));
    // 700 + 64 samples make one time constant of 764, so the power is 1 - 1/e. The sine of
    // amplitude 3 then settles at its RMS level, 3 / sqrt(2).
    EXPECT_NEAR(detector.process_block(Signal(64, 1)), std::sqrt(1 - std::exp(-1)), 1e-3);
    EXPECT_NEAR(detector.process_block(test::sine(5000, 48000, 20000, 3)), 3 / std::sqrt(2), 3e-3);

    detector.clear_buffers();
    EXPECT_EQ(detector.process_block(Signal{0}), 0);
}

} // namespace
} // namespace dsp
