/*
 * Holds the oscillator, the LFO and the ramp to closed-form curves and to numbers that can be
 * worked out by hand. Each test builds its own object, sets its shape, rate or time, moves it on
 * by a number of samples and compares the value read back. The ramp tests set no rate at first, so
 * their sample counts depend on the one that a new object starts with.
 */
#include "effect/dsp/osc_lfo.h"
#include "effect/dsp/osc_sin_cos_euler.h"
#include "effect/dsp/ramp.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dsp {
namespace {

using Shape = OscLfo::Shape;
using std::numbers::pi;

TEST(OscSinCosEuler, TurnsAtItsFrequencyInEitherDirection) {
    for (const float freq : {0.0f, 1000.0f, -1000.0f}) {
        OscSinCosEuler osc;
        osc.set_freq(freq);
        osc.set_sample_freq(48000);
        // The checks run before the step, so i = 0 tests the starting point (1, 0). At 1000 Hz, 48
        // samples of 48000 make one full turn; at 0 Hz the point must stay put.
        for (int i = 0; i <= 48; ++i, osc.step()) {
            ASSERT_NEAR(osc.get_cos(), std::cos(2 * pi * freq * i / 48000), 1e-5) << freq << " Hz, " << i;
            ASSERT_NEAR(osc.get_sin(), std::sin(2 * pi * freq * i / 48000), 1e-5) << freq << " Hz, " << i;
        }
    }
}

TEST(OscSinCosEuler, NormalizingUndoesTheDriftOfItsAmplitude) {
    OscSinCosEulerBase osc;
    const auto error = [&osc] { return std::abs(std::hypot(osc.get_cos(), osc.get_sin()) - 1); };
    osc.set_step_angle(0.1);
    for (int i = 0; i < 100000; ++i) {
        osc.step();
    }
    // The drift has to be visible first, or the check after normalize() would prove nothing.
    ASSERT_GT(error(), 1e-5);
    osc.normalize();
    EXPECT_LT(error(), 2e-7);

    osc.clear_state();
    EXPECT_EQ(osc.get_cos(), 1);
    EXPECT_EQ(osc.get_sin(), 0);
}

TEST(OscLfo, PeriodicShapesFollowTheirCurvesOverSeveralCycles) {
    // The curves take a phase from 0 to 1. The last case passes nbr_shapes itself as a shape and
    // expects a flat zero.
    const struct {
        Shape shape;
        double (*curve)(double phase);
    } cases[] = {
        {Shape::sine, [](double p) { return std::sin(2 * pi * p); }},
        {Shape::triangle, [](double p) { return p < 0.5 ? 1 - 4 * p : 4 * p - 3; }},
        {Shape::square, [](double p) { return p < 0.5 ? 1.0 : -1.0; }},
        {Shape::ramp_up, [](double p) { return 2 * p - 1; }},
        {Shape::cos_up, [](double p) { return -std::cos(pi * p); }},
        {Shape::ramp_down, [](double p) { return 1 - 2 * p; }},
        {Shape::cos_down, [](double p) { return std::cos(pi * p); }},
        {Shape{OscLfo::nbr_shapes}, [](double) { return 0.0; }},
    };
    constexpr int blocks_per_cycle = 256;
    for (const auto& c : cases) {
        OscLfo lfo;
        lfo.set_shape(c.shape);
        lfo.set_sample_freq(32768);
        lfo.set_period(0.25);
        // A period of 0.25 s at 32768 Hz is 8192 samples, or 256 blocks of 32. The value is read
        // before each advance, so block 0 is phase 0 and block 64 is phase 0.25.
        for (int block = 0; block < 3 * blocks_per_cycle; ++block, lfo.advance(32)) {
            const double phase = block % blocks_per_cycle / double{blocks_per_cycle};
            ASSERT_NEAR(lfo.get_val(), c.curve(phase), 7e-5) << static_cast<int>(c.shape) << " at " << phase;
        }
    }
}

TEST(OscLfo, RandomShapeDrawsOnceACycleAndOnceACall) {
    OscLfo lfo;
    lfo.set_shape(Shape::random);
    // A cycle lasts 22050 samples here, so this stops one short of the first draw.
    lfo.advance(22049);
    EXPECT_EQ(lfo.get_val(), 0);
    lfo.advance(2);
    EXPECT_FLOAT_EQ(lfo.get_val(), 1103527590 / 0x1p30 - 1);
    // Three cycles pass in one call, yet the value expected is the second number of the sequence,
    // not the fourth.
    lfo.advance(3 * 22050);
    EXPECT_FLOAT_EQ(lfo.get_val(), 377401575 / 0x1p30 - 1);
    lfo.reset();
    EXPECT_EQ(lfo.get_val(), 0);
    EXPECT_EQ(lfo.get_phase(), 0);
}

TEST(OscLfo, NoisesKeepTheirLevelAtAnyPeriodAndRedIsTheSmoother) {
    for (const double period : {0.05, 0.5, 2.0}) {
        const auto roughness = [period](Shape shape) {
            OscLfo lfo;
            lfo.set_shape(shape);
            lfo.set_period(period);
            test::Signal values;
            test::Signal steps;
            for (int i = 0; i < 50000; ++i) {
                const float before = lfo.get_val();
                lfo.advance(300);
                values.push_back(lfo.get_val());
                // The step between neighbouring values measures roughness. Red noise has 0.5 / 0.7
                // = 0.71 of the level of brown, so a limit of 0.6 cannot be met by the lower level
                // alone.
                steps.push_back(lfo.get_val() - before);
            }
            EXPECT_NEAR(test::rms(values), shape == Shape::brown_noise ? 0.7 : 0.5, 0.07) << period;
            EXPECT_EQ(lfo.get_phase(), 0);
            return test::rms(steps);
        };
        EXPECT_LT(roughness(Shape::red_noise), roughness(Shape::brown_noise) * 0.6) << period;
    }
}

TEST(Ramp, GlidesForItsTimeEvenAcrossAChangeOfRate) {
    Ramp ramp;
    ramp.set_target(-100);
    ramp.advance(2205);
    EXPECT_NEAR(ramp.get_val(), -50, 1e-4);
    // Half the glide is left, which is 2205 samples at the old rate and 4410 at the doubled one.
    // The next 2205 therefore cover half of the remaining 50, from -50 to -75.
    ramp.set_sample_freq(88200);
    ramp.advance(2205);
    EXPECT_NEAR(ramp.get_val(), -75, 1e-4);
    ramp.advance(100000);
    EXPECT_EQ(ramp.get_val(), -100);
}

TEST(Ramp, NewTargetStartsFromWhereItIsOrJumpsWithoutATime) {
    Ramp ramp;
    ramp.set_target(100);
    ramp.advance(2205);
    // The glide starts afresh from 50 and takes its full time again, so 2205 samples bring it
    // halfway, to 25.
    ramp.set_target(0);
    ramp.advance(2205);
    EXPECT_NEAR(ramp.get_val(), 25, 1e-4);

    ramp.set_time(0);
    ramp.set_target(7);
    EXPECT_EQ(ramp.get_val(), 7);
    ramp.advance(100);
    EXPECT_EQ(ramp.get_val(), 7);
}

} // namespace
} // namespace dsp
