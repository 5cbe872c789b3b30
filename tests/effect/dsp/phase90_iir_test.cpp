/*
 * Tests the design of a 90-degree filter pair and the filtering done with it. The designer turns a
 * transition width into coefficients, make_pair() loads eight of them, and split() sends one
 * signal through to the outputs b and a. Phase and level are then measured on sines, and the
 * two-channel run is compared with single channels bit by bit.
 */
#include "effect/dsp/phase90_iir.h"
#include "effect/dsp/phase90_iir_designer.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dsp {
namespace {

using test::Signal;
using Designer = Phase90IirDesigner;
using Pair = Phase90Iir<8>;

// The view first<8>() needs a design of at least eight coefficients.
Pair make_pair(double transition = 0.001) {
    const auto coefs = Designer::design_with_nbr_coefs(8, transition);
    Pair pair;
    pair.set_coefs(std::span(coefs).first<8>());
    return pair;
}

struct Outputs {
    Signal b;
    Signal a;
};

// The outputs start as copies of the input only to get its length. The pair comes by reference, so
// its state carries on from one call to the next.
Outputs split(Pair& pair, const Signal& in) {
    Outputs out{in, in};
    pair.process_block(out.b, out.a, in);
    return out;
}

TEST(Phase90IirDesigner, GivesTheKnownCoefficients) {
    const double expected[] = {0.1579215, 0.4711366, 0.7251032, 0.8708226,
                               0.9422417, 0.9749765, 0.9898478, 0.9972827};
    const auto coefs = Designer::design(40, 0.001);
    ASSERT_EQ(coefs.size(), std::size(expected));
    for (std::size_t k = 0; k < coefs.size(); ++k) {
        EXPECT_NEAR(coefs[k], expected[k], 1e-7) << k;
    }
}

TEST(Phase90IirDesigner, OrderIsOddAndAtLeastThree) {
    // An order of 2n + 1 stands for n coefficients: 40 gives 17 and so the eight of the test
    // above, and an order of three gives the single one below.
    const double q = Designer::calc_transition(0.001).q;
    EXPECT_EQ(Designer::calc_order(37, q), 15);
    EXPECT_EQ(Designer::calc_order(40, q), 17);
    EXPECT_EQ(Designer::calc_nbr_coefs(4, 0.4), 1);
}

TEST(Phase90Iir, BLagsAByNinetyDegreesAcrossTheBand) {
    constexpr double rate = 44100;
    for (const double freq : {50, 120, 440, 3000, 11025, 17000, 21000}) {
        Pair pair = make_pair();
        const auto [b, a] = split(pair, test::sine(freq, rate, 30000));
        // The difference may be off by whole turns; remainder() folds it into -180 to 180, so that
        // -270 counts as 90.
        const double lag = test::phase_at(a, freq, rate) - test::phase_at(b, freq, rate);
        EXPECT_NEAR(std::remainder(lag * 180 / std::numbers::pi, 360), 90, 0.7) << freq;
        EXPECT_NEAR(test::amplitude_at(a, freq, rate), 1, 1e-3) << freq;
        EXPECT_NEAR(test::amplitude_at(b, freq, rate), 1, 1e-3) << freq;
    }
}

TEST(Phase90Iir, WithoutCoefficientsItOnlyDelaysB) {
    Pair pair;
    const auto [b, a] = split(pair, {1, 2, 3, 4});
    EXPECT_EQ(a, (Signal{1, 2, 3, 4}));
    EXPECT_EQ(b, (Signal{0, 1, 2, 3}));
}

TEST(Phase90Iir, StereoRunsGiveTheBitsOfSingleSamples) {
    Stereo<Pair> pairs{make_pair(), make_pair(0.01)};
    // As after a mono block, the left one is a sample ahead.
    split(pairs[0], {1});
    // Copied after the extra sample, so both sides start from the same uneven state.
    Stereo<Pair> singles = pairs;
    for (const unsigned len : {1, 0, 256, 7, 2}) {
        const Stereo<Signal> in{test::noise(len, 1, len), test::noise(len, 1, len + 1)};
        const Stereo<Outputs> expected{split(singles[0], in[0]), split(singles[1], in[1])};
        // A new run starts for each length from what the last one left in the pairs, so the state
        // must be back there by the time a run ends, even one of no samples.
        Pair::StereoRun run(pairs);
        for (unsigned i = 0; i < len; ++i) {
            // Lanes 0 and 1 return a for left and right, lanes 2 and 3 return b.
            const Float4 out = run.step(Float4{in[0][i], in[1][i]});
            for (const int ch : {0, 1}) {
                ASSERT_EQ(out[ch], expected[ch].a[i]) << i << " of " << len;
                ASSERT_EQ(out[2 + ch], expected[ch].b[i]) << i << " of " << len;
            }
        }
    }
}

} // namespace
} // namespace dsp
