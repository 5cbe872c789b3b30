#pragma once

#include <span>
#include <vector>

namespace dsp {

/// Fast Fourier transform of N real samples, N being a power of two.
///
/// A spectrum is N numbers as well: the real parts of bins 0 to N/2, then the negated imaginary parts of bins
/// 1 to N/2 - 1. Every span has N elements, and an output never overlaps its input.
template <class T>
class RealFft {
public:
    explicit RealFft(int length);

    int get_length() const { return length_; }

    void do_fft(std::span<T> f, std::span<const T> x);

    /// Gives N times the signal; see `rescale`.
    void do_ifft(std::span<const T> f, std::span<T> x);

    /// Divides by N.
    void rescale(std::span<T> x) const;

    /// Scratch space, which the transforms overwrite.
    std::span<T> use_buffer() { return buffer_; }

private:
    struct Twiddle {
        T cos;
        T sin;
    };

    static int get_trig_level_index(int pass) { return (1 << (pass - 1)) - 4; }
    Twiddle get_twiddle(int pass, int i) const;

    void join_spectra(int pass, T* joined, const T* halves) const;
    void split_spectrum(int pass, T* halves, const T* joined) const;

    int length_;
    int nbr_bits_;
    std::vector<int> bit_rev_;
    std::vector<T> trig_lut_; ///< A quarter of a cosine cycle for each pass from the fourth on.
    std::vector<T> buffer_;
};

extern template class RealFft<double>;

} // namespace dsp
