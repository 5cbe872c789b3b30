/*
 * Tests a second-order high-pass for its response, its calm when retuned and its decay into
 * silence. A biquad of the same type serves as reference for the impulse response, and the
 * analogue formula for the level of sines. Filters come from make_high_pass() and run through
 * filtered(), which leaves their state in the caller's object, so a test that measures several
 * signals clears it in between.
 */
#include "effect/dsp/biquad.h"
#include "effect/dsp/state_variable_high_pass.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>

namespace dsp {
namespace {

using test::Signal;

constexpr float butterworth = 0.70710677f;

StateVariableHighPass make_high_pass(float cutoff, float rate) {
    StateVariableHighPass filter;
    filter.set_sample_freq(rate);
    filter.set_freq(cutoff);
    return filter;
}

// The signal is taken by value and filtered in place, so the caller's copy stays as it was.
template <class Filter>
Signal filtered(Filter& filter, Signal signal) {
    filter.process_block(signal, signal);
    return signal;
}

TEST(StateVariableHighPass, NewFilterPassesItsInput) {
    StateVariableHighPass filter;
    EXPECT_LT(test::max_difference(filtered(filter, test::noise(500)), test::noise(500)), 1e-6);
}

// The magnitude is held to the prototype in double precision, since that of the biquad drifts from it by up
// to half a decibel at a few hertz: its single-precision poles are not exactly where they should be.
TEST(StateVariableHighPass, IsTheBilinearHighPassOfTheBiquad) {
    const struct { float cutoff, rate; } cases[] = {{20, 44100}, {1000, 48000}, {9000, 22050}, {50, 384000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cutoff);
        StateVariableHighPass filter = make_high_pass(c.cutoff, c.rate);
        Biquad biquad;
        biquad.set_type(Biquad::Type::high_pass, butterworth);
        biquad.set_sample_freq(c.rate);
        biquad.set_freq(c.cutoff);
        const Signal impulse = test::impulse(4000);
        EXPECT_LT(test::max_difference(filtered(filter, impulse), filtered(biquad, impulse)), 3e-5);

        // The bilinear transform bends the frequency axis by this tangent. Dividing by the bent
        // cutoff makes w = 1 fall exactly on the cutoff.
        const auto warped = [&](double freq) { return std::tan(std::numbers::pi * freq / c.rate); };
        for (const double ratio : {0.25, 1.0, 4.0}) {
            const double freq = c.cutoff * ratio;
            const double w = warped(freq) / warped(c.cutoff);
            // Magnitude of the analogue high-pass with the quality `butterworth`. At w = 1 it is 1
            // / (1 / 0.7071) = 0.7071, or 3 dB down.
            const double expected = w * w / std::hypot(1 - w * w, w / butterworth);
            filter.clear_buffers();
            // The length is 40 periods of the cutoff, so even the sine at a quarter of it gets 10
            // periods. Measuring the last half leaves out the settling at the start.
            const Signal out = filtered(filter, test::sine(freq, c.rate, 40 * c.rate / c.cutoff));
            const double level = test::amplitude_at(std::span(out).last(out.size() / 2), freq, c.rate);
            EXPECT_NEAR(test::to_db(level), test::to_db(expected), 0.01) << freq;
        }
    }
}

// A direct-form filter keeps past samples that belong to the old coefficients: retuned between 20 Hz and
// kilohertz under a loud signal, it answers with 10 to 150 times the peak that either cutoff gives.
TEST(StateVariableHighPass, CutoffThatJumpsMakesNoTransient) {
    const Signal in = test::noise(256 * 200);
    for (const float high : {500.0f, 2000.0f, 8000.0f}) {
        // Runs the noise in blocks of 256 and asks `cutoff_at` for the cutoff of each block by its
        // number. The state is kept across the changes, since a transient could only come from
        // there.
        const auto loudest = [&](auto cutoff_at) {
            StateVariableHighPass filter = make_high_pass(20, 48000);
            Signal out = in;
            for (std::size_t start = 0; start < in.size(); start += 256) {
                filter.set_freq(cutoff_at(start / 256));
                filter.process_block(std::span(out).subspan(start, 256), std::span(in).subspan(start, 256));
            }
            return test::peak(out);
        };
        // The louder of the two fixed cutoffs is the yardstick, so the limit below does not depend
        // on how much noise each one lets through.
        const double still =
            std::max(loudest([](auto) { return 20.0f; }), loudest([&](auto) { return high; }));
        EXPECT_LT(loudest([&](std::size_t block) { return block % 2 == 0 ? 20.0f : high; }), 2 * still)
            << high;
    }
}

TEST(StateVariableHighPass, StereoRunsGiveTheBitsOfSingleSamples) {
    // The two channels have different cutoffs, so a lane that used its neighbour's coefficients
    // would show up.
    Stereo<StateVariableHighPass> pair{make_high_pass(20, 48000), make_high_pass(3000, 48000)};
    Stereo<StateVariableHighPass> singles = pair;
    for (const unsigned len : {1, 0, 256, 7, 2}) {
        const Stereo<Signal> in{test::noise(len, 1, len), test::noise(len, 1, len + 1)};
        // The singles run on without a break, so each new run must find in `pair` the state that
        // the previous one reached.
        StateVariableHighPass::StereoRun run(pair);
        for (unsigned i = 0; i < len; ++i) {
            const Float4 out = run.step(Float4{in[0][i], in[1][i]});
            for (const int ch : {0, 1}) {
                ASSERT_EQ(out[ch], singles[ch].process_sample(in[ch][i])) << i << " of " << len;
            }
        }
    }
}

TEST(StateVariableHighPass, SilenceAfterASignalNeverGetsDenormal) {
    for (const float cutoff : {20.0f, 1000.0f, 20000.0f}) {
        StateVariableHighPass filter = make_high_pass(cutoff, 48000);
        filtered(filter, test::noise(100));
        // The flag stays set once raised, so a single check after the run covers each of the
        // 200000 silent samples. It is cleared only here because the noise before is not under
        // test.
        std::feclearexcept(FE_UNDERFLOW);
        const Signal out = filtered(filter, Signal(200000));
        EXPECT_FALSE(std::fetestexcept(FE_UNDERFLOW)) << cutoff;
        EXPECT_LT(test::peak(std::span(out).last(1000)), 1e-19) << cutoff;
    }
}

} // namespace
} // namespace dsp
