/*
 * Transforms real samples in log2 N passes that go back and forth between the caller's output and
 * an internal buffer. The forward transform reorders the samples and then joins ever longer
 * spectra; the inverse splits them in the opposite order and puts the samples back last. Both use
 * the shared buffer, so one object can serve only one transform at a time.
 */
#include "effect/dsp/real_fft.h"

#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

// Pass p joins pairs of spectra of 2^p values into spectra of twice that length. Pass 0 starts from the
// samples in bit-reversed order, each being its own spectrum.
namespace dsp {
namespace {

constexpr int first_table_pass = 3;

} // namespace

template <class T>
RealFft<T>::RealFft(int length)
    : length_(length), nbr_bits_(std::countr_zero(static_cast<unsigned>(length))), bit_rev_(length),
      buffer_(length) {
    for (int i = 1; i < length; ++i) {
        // Takes the reversal of i / 2, moves it down one bit and puts the lowest bit of i on top.
        // For length 8, index 3 gives 4 / 2 + 4 = 6.
        bit_rev_[i] = bit_rev_[i / 2] / 2 + i % 2 * (length / 2);
    }
    for (int pass = first_table_pass; pass < nbr_bits_; ++pass) {
        const int len = 1 << pass;
        for (int i = 0; i < len / 2; ++i) {
            trig_lut_.push_back(static_cast<T>(std::cos(i * std::numbers::pi / len)));
        }
    }
}

template <class T>
void RealFft<T>::do_fft(std::span<T> f, std::span<const T> x) {
    // The two arrays take turns, and the last pass has to write `f`.
    T* from = f.data();
    T* to = buffer_.data();
    // Each pass swaps the arrays, so the parity of their number decides where the samples must
    // start for the result to end up in `f`.
    if (nbr_bits_ % 2 != 0) {
        std::swap(from, to);
    }
    for (int i = 0; i < length_; ++i) {
        from[i] = x[bit_rev_[i]];
    }
    for (int pass = 0; pass < nbr_bits_; ++pass) {
        for (int block = 0; block < length_; block += 2 << pass) {
            join_spectra(pass, to + block, from + block);
        }
        std::swap(from, to);
    }
}

template <class T>
void RealFft<T>::do_ifft(std::span<const T> f, std::span<T> x) {
    const T* from = f.data();
    for (int pass = nbr_bits_ - 1; pass >= 0; --pass) {
        // The last pass writes the buffer, from which the samples go to their places in `x`.
        T* const to = pass % 2 == 0 ? buffer_.data() : x.data();
        for (int block = 0; block < length_; block += 2 << pass) {
            split_spectrum(pass, to + block, from + block);
        }
        from = to;
    }
    for (int i = 0; i < length_; ++i) {
        x[bit_rev_[i]] = from[i];
    }
}

template <class T>
void RealFft<T>::rescale(std::span<T> x) const {
    const T scale = T{1} / length_;
    for (T& value : x) {
        value *= scale;
    }
}

/// The angle i pi / 2^pass, for 0 < i < 2^(pass - 1).
template <class T>
typename RealFft<T>::Twiddle RealFft<T>::get_twiddle(int pass, int i) const {
    if (pass < first_table_pass) {
        // Below the table's first pass only pass 2 has an i to ask for, namely 1, and its angle is
        // pi / 4.
        constexpr T diagonal = std::numbers::sqrt2_v<T> / 2;
        return {diagonal, diagonal};
    }
    const T* const level = &trig_lut_[get_trig_level_index(pass)];
    // The sine is read from the cosine table backwards, as sin(a) = cos(pi / 2 - a). With i = 0
    // this would read past the level's end.
    return {level[i], level[(1 << (pass - 1)) - i]};
}

template <class T>
void RealFft<T>::join_spectra(int pass, T* joined, const T* halves) const {
    const int len = 1 << pass;
    const int half = len / 2;
    const T* const even = halves;
    const T* const odd = halves + len;
    T* const re = joined;
    T* const im = joined + len;

    re[0] = even[0] + odd[0];
    re[len] = even[0] - odd[0];
    if (half > 0) {
        // The odd half is turned by exactly 90 degrees here, so its real part becomes the
        // imaginary one. The bin is its own mirror image, so the loop leaves it out.
        re[half] = even[half];
        im[half] = odd[half];
    }
    for (int i = 1; i < half; ++i) {
        // Each turn fills two bins: i, and its mirror image len - i, where the turned value is
        // subtracted and the result conjugated.
        const auto [c, s] = get_twiddle(pass, i);
        const T turned_re = odd[i] * c - odd[half + i] * s;
        const T turned_im = odd[i] * s + odd[half + i] * c;
        re[i] = even[i] + turned_re;
        re[len - i] = even[i] - turned_re;
        im[i] = turned_im + even[half + i];
        im[len - i] = turned_im - even[half + i];
    }
}

template <class T>
void RealFft<T>::split_spectrum(int pass, T* halves, const T* joined) const {
    const int len = 1 << pass;
    const int half = len / 2;
    const T* const re = joined;
    const T* const im = joined + len;
    T* const even = halves;
    T* const odd = halves + len;

    even[0] = re[0] + re[len];
    odd[0] = re[0] - re[len];
    if (half > 0) {
        // The sums and differences of this pass come out as twice the original halves, so the
        // middle bin is doubled to match. Over all passes this makes the factor N that `rescale`
        // removes.
        even[half] = 2 * re[half];
        odd[half] = 2 * im[half];
    }
    for (int i = 1; i < half; ++i) {
        const auto [c, s] = get_twiddle(pass, i);
        const T turned_re = re[i] - re[len - i];
        const T turned_im = im[i] + im[len - i];
        even[i] = re[i] + re[len - i];
        even[half + i] = im[i] - im[len - i];
        odd[i] = turned_re * c + turned_im * s;
        odd[half + i] = turned_im * c - turned_re * s;
    }
}

// The members are defined in this source file, so another sample type needs its own instantiation
// here.
template class RealFft<double>;

} // namespace dsp
