/*
 * Generates test signals and measures them. Amplitude and phase both come from a single windowed
 * Fourier bin, so any frequency can be asked for, not just multiples of rate / length. The
 * comparing functions treat a NaN or an infinity as an infinite difference, so a broken signal
 * cannot pass as a quiet one.
 */
#include "tests/support/signals.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>

namespace test {
namespace {

constexpr double two_pi = 2 * std::numbers::pi;

/// One bin of a Fourier transform under a sin^6 window, scaled to the amplitude of a tone at its centre.
std::complex<double> component_at(std::span<const float> signal, double freq, double rate) {
    std::complex<double> sum;
    double weights = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The half-sample offset makes the window symmetric and keeps its ends above zero.
        const double arch = std::sin(std::numbers::pi * (i + 0.5) / signal.size());
        const double weight = std::pow(arch, 6);
        sum += std::polar(weight, -two_pi * freq * i / rate) * double{signal[i]};
        weights += weight;
    }
    // A real tone splits evenly between its positive and negative frequency, hence the 2. At
    // frequency 0 there is no such split, so a constant 1 reads as 2.
    return sum * (2 / weights);
}

} // namespace

Signal sine(double freq, double rate, std::size_t length, double amplitude) {
    Signal signal(length);
    for (std::size_t i = 0; i < length; ++i) {
        signal[i] = static_cast<float>(amplitude * std::sin(two_pi * freq * i / rate));
    }
    return signal;
}

Signal noise(std::size_t length, double amplitude, unsigned seed) {
    // The standard fixes this generator's sequence, so a seed gives the same noise everywhere.
    std::mt19937 random(seed);
    Signal signal(length);
    for (float& sample : signal) {
        sample = static_cast<float>(amplitude * (2.0 * random() / std::mt19937::max() - 1));
    }
    return signal;
}

Signal impulse(std::size_t length) {
    Signal signal(length);
    // The length must be at least 1.
    signal.front() = 1;
    return signal;
}

double amplitude_at(std::span<const float> signal, double freq, double rate) {
    return std::abs(component_at(signal, freq, rate));
}

// Relative to a cosine starting at the first sample, so a signal from sine gives about -pi / 2.
double phase_at(std::span<const float> signal, double freq, double rate) {
    return std::arg(component_at(signal, freq, rate));
}

double frequency_of(std::span<const float> signal, double rate) {
    std::vector<double> crossings;
    for (std::size_t i = 1; i < signal.size(); ++i) {
        if (signal[i - 1] < 0 && signal[i] >= 0) {
            // Interpolates the upward crossing: -1 at index 4 and 3 at index 5 give 5 - 3 / 4 =
            // 4.25.
            crossings.push_back(i - double{signal[i]} / (signal[i] - signal[i - 1]));
        }
    }
    // Crossings at 10, 20 and 30 span two periods, so a rate of 1000 gives 1000 * 2 / 20 = 100.
    // Fewer than two crossings give 0.
    return crossings.size() < 2 ? 0 : rate * (crossings.size() - 1) / (crossings.back() - crossings.front());
}

double rms(std::span<const float> signal) {
    double sum = 0;
    for (const double sample : signal) {
        sum += sample * sample;
    }
    return std::sqrt(sum / signal.size());
}

double peak(std::span<const float> signal) {
    return max_difference(signal, Signal(signal.size()));
}

std::size_t onset(std::span<const float> signal, double threshold) {
    // Gives the signal's length if no sample exceeds the threshold.
    return std::ranges::find_if(signal, [=](float x) { return std::abs(x) > threshold; }) - signal.begin();
}

double max_difference(std::span<const float> a, std::span<const float> b) {
    // Checked first, because std::max would silently pass over a NaN.
    if (a.size() != b.size() || !is_finite(a) || !is_finite(b)) {
        return std::numeric_limits<double>::infinity();
    }
    double largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        largest = std::max(largest, std::abs(double{a[i]} - b[i]));
    }
    return largest;
}

bool is_finite(std::span<const float> signal) {
    return std::ranges::all_of(signal, [](float x) { return std::isfinite(x); });
}

double to_db(double ratio) {
    // A ratio of 0.5 gives about -6.02, and 0 gives minus infinity.
    return 20 * std::log10(ratio);
}

} // namespace test
