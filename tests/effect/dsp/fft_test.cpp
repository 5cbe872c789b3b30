/*
 * Compares the real FFT with a directly computed Fourier sum and checks that its inverse restores
 * the signal. The same sum then measures the filters of the minimum phase designer, so these
 * results don't depend on the FFT that is being tested.
 */
#include "effect/dsp/min_phase_fir_designer.h"
#include "effect/dsp/real_fft.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace dsp {
namespace {

using std::numbers::pi;
using test::Signal;

/// The Fourier transform by its definition, at a frequency in cycles per sample.
std::complex<double> transform_at(const Signal& signal, double freq) {
    std::complex<double> sum;
    for (std::size_t n = 0; n < signal.size(); ++n) {
        sum += std::polar(1.0, -2 * pi * freq * n) * double{signal[n]};
    }
    return sum;
}

TEST(RealFft, MatchesTheDefinitionAndInvertsIt) {
    for (const int len : {1, 2, 4, 8, 16, 32, 64, 32768}) {
        SCOPED_TRACE(len);
        const Signal signal = test::noise(len);
        const std::vector<double> x(signal.begin(), signal.end());
        RealFft<double> fft(len);

        std::vector<double> f(len);
        fft.do_fft(f, x);
        // Up to length 64 the step is 1 and every bin is checked. At 32768 it is 328, which leaves
        // 50 bins, since the direct sum costs a full pass over the signal for each.
        for (int k = 0; k <= len / 2; k += len / 100 + 1) {
            const auto bin = transform_at(signal, static_cast<double>(k) / len);
            ASSERT_NEAR(f[k], bin.real(), 1e-7) << k;
            // Real parts are at 0 to len / 2, and imaginary parts follow with their sign reversed.
            // The first and the middle bin of a real signal have no imaginary part, and no place
            // for one.
            if (k > 0 && k < len / 2) {
                ASSERT_NEAR(f[len / 2 + k], -bin.imag(), 1e-7) << k;
            }
        }

        std::vector<double> back(len);
        fft.do_ifft(f, back);
        // The inverse alone leaves the values scaled by the length.
        fft.rescale(back);
        EXPECT_LT(test::max_difference(Signal(back.begin(), back.end()), signal), 1e-7);
    }
}

TEST(MinPhaseFIRDesigner, HalvesALowPassAndMovesItsEnergyToTheFront) {
    constexpr int centre = 31;
    Signal prototype;
    for (int n = -centre; n <= centre; ++n) {
        const double window = 0.54 + 0.46 * std::cos(pi * n / centre);
        // At n = 0 the sinc would be 0 / 0, so its limit of 0.5 is used.
        prototype.push_back(static_cast<float>(window * (n == 0 ? 0.5 : std::sin(pi * n / 2) / (pi * n))));
    }
    MinPhaseFIRDesigner designer;
    // Set twice, so that the second length has to replace the first completely.
    designer.set_fft_len(64);
    designer.set_fft_len(8192);
    const Signal taps = designer.design(prototype);

    ASSERT_EQ(std::ssize(taps), centre + 1);
    for (double freq = 0; freq <= 0.5; freq += 0.01) {
        // std::norm is the squared magnitude: the designed filter has the square root of the
        // prototype's gain, with 32 taps in place of 63.
        EXPECT_NEAR(std::norm(transform_at(taps, freq)), std::abs(transform_at(prototype, freq)), 0.01)
            << freq;
    }
    EXPECT_GT(test::rms(std::span(taps).first(8)), 10 * test::rms(std::span(taps).last(16)));
}

// Results are powers of two between 4 and 1 << 30. The first three rows have no usable estimate
// and get the lower limit; the tolerance of 1e-20 runs into the upper one.
TEST(MinPhaseFIRDesigner, EstimatesALengthWithinItsLimits) {
    const struct {
        float freq;
        int len;
        float tolerance;
        int expected;
    } cases[] = {
        {0, 3, 1, 4},          // The cosines cancel.
        {0.25f, 63, 0.01f, 4}, // Their sum is negative.
        {0.1f, 1, 0.01f, 4},   // There is no step.
        {0, 2, 0.001f, 4096},  {0, 2, 1e-20f, 1 << 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MinPhaseFIRDesigner::estimate_fft_len(c.freq, c.len, c.tolerance), c.expected) << c.len;
    }
}

} // namespace
} // namespace dsp
