/*
 * Takes a symmetric prototype through its spectrum to get a filter with the least delay. `design`
 * runs four steps in a fixed order: amplitude, square root, phase and impulse response. They pass
 * their results through the shared buffers, so each depends on what earlier ones left there.
 * `set_fft_len` has to come first, with at least the prototype's length, since it creates the FFT
 * and sizes the buffers.
 */
#include "effect/dsp/min_phase_fir_designer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace dsp {
namespace {

constexpr double two_pi = 2 * std::numbers::pi;

} // namespace

void MinPhaseFIRDesigner::set_fft_len(int length) {
    if (length == get_fft_len()) {
        return;
    }
    // Dropped before the buffers are replaced: should an allocation throw, the length reads 0, and
    // the same call made again is not taken for a repeat.
    fft_.reset();
    for (auto* buffer : {&buf_time_, &buf_spec_, &buf_work_}) {
        *buffer = std::vector<double>(length);
    }
    fft_.emplace(length);
}

int MinPhaseFIRDesigner::estimate_fft_len(float freq, int len, float tolerance) {
    constexpr double min_bits = 2;
    // 2^30 is the largest power of two that an int holds, so the shift below cannot overflow.
    constexpr double max_bits = 30;

    const int order = len - 1;
    const float step = (1 - 2 * freq) / static_cast<float>(order);
    double sum = 0;
    for (int i = 0; i <= order / 2; ++i) {
        sum += std::cos(two_pi * (static_cast<float>(i) * step + freq));
    }
    // A negative sum has no logarithm; fmax then takes its other argument.
    const double bits = std::ceil(std::log2(sum / tolerance) + 2);
    return 1 << static_cast<int>(std::fmin(std::fmax(bits, min_bits), max_bits));
}

std::vector<float> MinPhaseFIRDesigner::design(std::span<const float> prototype) {
    // A prototype of 63 taps gives 32, and its centre tap has index 31, which is `nbr_taps - 1`.
    const int nbr_taps = static_cast<int>(prototype.size() + 1) / 2;
    compute_amplitude(prototype, nbr_taps);
    take_square_root();
    compute_min_phase();
    compute_impulse_response();
    return {buf_spec_.begin(), buf_spec_.begin() + nbr_taps};
}

// The prototype's spectrum is real once the delay of its centre tap is taken out.
void MinPhaseFIRDesigner::compute_amplitude(std::span<const float> prototype, int nbr_taps) {
    const int len = get_fft_len();
    const int half = len / 2;
    std::ranges::fill(buf_time_, 0.0);
    std::ranges::copy(prototype, buf_time_.begin());
    fft_->do_fft(buf_spec_, buf_time_);

    const double w = two_pi * (nbr_taps - 1) / (len - 1);
    buf_time_[0] = buf_spec_[0];
    for (int k = 1; k < half; ++k) {
        const double re = buf_spec_[k];
        const double im = buf_spec_[half + k];
        // The FFT stores imaginary parts negated, so this is the real part of bin k turned by k w.
        // Bin len - k is the conjugate of bin k, hence the other sign before the sine below.
        buf_time_[k] = std::sin(k * w) * im + std::cos(k * w) * re;
        buf_time_[len - k] = std::cos((len - k) * w) * re - std::sin((len - k) * w) * im;
    }
    buf_time_[half] = std::cos(half * w) * buf_spec_[half];
}

// The amplitude is first lifted by its stop-band ripple, so that it is nowhere negative, and scaled so that
// the pass band averages 1.
void MinPhaseFIRDesigner::take_square_root() {
    // An amplitude lifted to exactly 0 would have a logarithm of minus infinity, which the next
    // FFT would spread over the bins. With the floor it is about -23.
    constexpr double floor_for_logarithm = 1e-10;
    const auto [lowest, highest] = std::ranges::minmax(buf_time_);
    const double stop_ripple = -std::min(lowest, 1.0);
    const double pass_ripple = std::max(highest, 0.0) - 1;
    const double gain =
        2 / (std::sqrt(stop_ripple - pass_ripple + 1) + std::sqrt(stop_ripple + pass_ripple + 1));
    // For amplitudes from -0.01 to 1.01 both ripples are 0.01 and the gain is 0.995. The pass
    // band's ends, 0.99 and 1.01, become 0.995 and 1.005.
    for (double& value : buf_time_) {
        value = std::sqrt((stop_ripple + value) * gain * gain) + floor_for_logarithm;
    }
}

// The minimum phase is the Hilbert transform of the magnitude's logarithm.
void MinPhaseFIRDesigner::compute_min_phase() {
    const int half = get_fft_len() / 2;
    std::ranges::transform(buf_time_, buf_spec_.begin(),
                           [](double magnitude) { return std::log(magnitude); });
    fft_->do_fft(buf_work_, buf_spec_);
    buf_work_[0] = 0;
    buf_work_[half] = 0;
    for (int k = 1; k < half; ++k) {
        // Multiplies the bin by i, which shifts it by 90 degrees: the two stored parts change
        // places and one changes sign. The negated value is read before the assignment overwrites
        // it.
        buf_work_[k] = std::exchange(buf_work_[half + k], -buf_work_[k]);
    }
    fft_->do_ifft(buf_work_, buf_spec_);
    fft_->rescale(buf_spec_);
}

void MinPhaseFIRDesigner::compute_impulse_response() {
    const int len = get_fft_len();
    const int half = len / 2;
    const auto re = [this](int k) { return std::cos(buf_spec_[k]) * buf_time_[k]; };
    const auto im = [this](int k) { return std::sin(buf_spec_[k]) * buf_time_[k]; };

    buf_work_[0] = re(0);
    for (int k = 1; k < half; ++k) {
        // Averaging a bin with its mirror image gives the spectrum of a real signal. The phase is
        // odd, so im(len - k) is close to -im(k), and half the difference is the negated imaginary
        // part that `RealFft` expects.
        buf_work_[k] = (re(len - k) + re(k)) / 2;
        buf_work_[half + k] = (im(len - k) - im(k)) / 2;
    }
    buf_work_[half] = re(half);
    fft_->do_ifft(buf_work_, buf_spec_);
    fft_->rescale(buf_spec_);
}

} // namespace dsp
