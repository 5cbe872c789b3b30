#pragma once

#include <cstddef>
#include <span>
#include <vector>

// Test signals, and what can be measured on them. Frequencies and sample rates are in hertz.
namespace test {

using Signal = std::vector<float>;

Signal sine(double freq, double rate, std::size_t length, double amplitude = 1);

/// White, from -`amplitude` to `amplitude`; the same for the same seed.
Signal noise(std::size_t length, double amplitude = 1, unsigned seed = 1);

/// A first sample of 1, then silence.
Signal impulse(std::size_t length);

/// The amplitude of the component at `freq`. Components more than six cycles per signal length away from it
/// are kept over 90 dB down.
double amplitude_at(std::span<const float> signal, double freq, double rate);

/// The phase of that component at the first sample, as that of a cosine, in radians.
double phase_at(std::span<const float> signal, double freq, double rate);

/// The mean frequency of a signal that is a single tone, from its rising zero crossings; 0 without two of
/// them.
double frequency_of(std::span<const float> signal, double rate);

double rms(std::span<const float> signal);
double peak(std::span<const float> signal);

/// The index of the first sample whose magnitude exceeds `threshold`, or the signal's length.
std::size_t onset(std::span<const float> signal, double threshold = 1e-6);

/// The largest distance between two signals' samples; infinite when their lengths differ or one is not
/// finite.
double max_difference(std::span<const float> a, std::span<const float> b);

bool is_finite(std::span<const float> signal);

/// Of a ratio of amplitudes.
double to_db(double ratio);

} // namespace test
