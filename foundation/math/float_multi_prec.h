#pragma once

#include "foundation/math/int_multi_prec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace qrv::math {

/// The layout of an IEEE 754 double.
namespace dbl {
constexpr int fraction_bits = 52;
constexpr int significant_bits = fraction_bits + 1;
/// The exponents of the top bit of a normal number.
constexpr int min_exponent = -1022;
constexpr int max_exponent = 1023;

/// Fewer than significant_bits for a subnormal number.
constexpr int significant_bits_at(int top_bit_exponent) {
    return significant_bits + std::min(top_bit_exponent - min_exponent, 0);
}
} // namespace dbl

/// A binary floating-point number whose mantissa has `N` digits. The exponent counts digits and is that of
/// the top one, which is 0 only in zero. Results are rounded with halves away from zero, in any rounding
/// mode.
template <int N>
class FloatMultiPrec {
public:
    using Mantissa = IntMultiPrec<N>;

    FloatMultiPrec() = default;
    explicit FloatMultiPrec(int value) : FloatMultiPrec(from_scaled(Wide(value), 0)) {}

    /// Exact. Throws std::runtime_error unless `value` is finite.
    static FloatMultiPrec from_dbl(double value) {
        if (!std::isfinite(value)) {
            throw std::runtime_error("qrv::math::FloatMultiPrec::from_dbl(): provided data is NaN");
        }
        // Taken apart as bits, since the host may have the processor treat subnormal numbers as 0.
        const auto bits = std::bit_cast<std::uint64_t>(std::fabs(value));
        const std::uint64_t steps_above_min = std::max<std::uint64_t>(bits >> dbl::fraction_bits, 1) - 1;
        const Wide significand(bits - (steps_above_min << dbl::fraction_bits), std::signbit(value));
        return from_scaled(significand,
                           static_cast<int>(steps_above_min) + dbl::min_exponent - dbl::fraction_bits);
    }

    /// The nearest double: infinite above their range, +0 below it.
    double to_dbl() const {
        const int top = get_top_bit_exponent();
        const int kept_bits = dbl::significant_bits_at(top);
        if (is_zero() || kept_bits < 0) {
            return 0.0;
        }
        double magnitude = std::numeric_limits<double>::infinity();
        if (top <= dbl::max_exponent) {
            // The leading bit, and a carry out of the rounding, add to the exponent field.
            const std::uint64_t steps_above_min = std::max(top - dbl::min_exponent, 0);
            const std::uint64_t significand = (get_leading_bits(kept_bits + 1) + 1) / 2;
            magnitude = std::bit_cast<double>((steps_above_min << dbl::fraction_bits) + significand);
        }
        return is_negative() ? -magnitude : magnitude;
    }

    const Mantissa& get_mantissa() const { return mantissa_; }
    int get_exponent() const { return exponent_; }
    bool is_zero() const { return mantissa_.is_zero(); }
    bool is_negative() const { return mantissa_.is_negative() && !is_zero(); }

    /// E with 2^E <= magnitude < 2^(E + 1).
    int get_top_bit_exponent() const { return static_cast<int>(lowest_bit() + mantissa_.get_top_bit()); }

    /// The first `count` significant bits, at most 64, as an integer.
    std::uint64_t get_leading_bits(int count) const {
        return mantissa_.extract_bits(mantissa_.get_top_bit() + 1 - count);
    }

    FloatMultiPrec operator-() const {
        FloatMultiPrec result = *this;
        result.mantissa_ = -mantissa_;
        return result;
    }

    FloatMultiPrec operator+(const FloatMultiPrec& other) const {
        if (is_zero() || other.is_zero()) {
            return other.is_zero() ? *this : other;
        }
        const int distance = exponent_ - other.exponent_;
        if (distance < 0) {
            return other + *this;
        }
        if (distance >= N) {
            return *this;
        }
        Wide aligned(other.mantissa_);
        aligned.shift_right_rounded(distance * digit_bits);
        return from_scaled(Wide(mantissa_) + aligned, lowest_bit());
    }

    FloatMultiPrec operator-(const FloatMultiPrec& other) const { return *this + -other; }

    FloatMultiPrec operator*(const FloatMultiPrec& other) const {
        return from_scaled(Wide(mantissa_) * other.mantissa_, lowest_bit() + other.lowest_bit());
    }

    FloatMultiPrec operator/(const FloatMultiPrec& other) const { return *this * other.reciprocal(); }

    /// Throws std::runtime_error for zero.
    FloatMultiPrec reciprocal() const {
        FloatMultiPrec near_one = *this;
        near_one.exponent_ = 0;
        FloatMultiPrec result = from_dbl(1 / near_one.to_dbl()).scale_by_pow2(-exponent_ * digit_bits);
        // Each of Newton's steps doubles the number of correct bits.
        for (int precision = dbl::fraction_bits; precision < Mantissa::nbr_bits; precision *= 2) {
            result = result * (FloatMultiPrec(2) - *this * result);
        }
        return result;
    }

    FloatMultiPrec power(int n) const {
        FloatMultiPrec result(1);
        FloatMultiPrec square = *this;
        for (int rest = n; rest != 0; rest /= 2) {
            if (rest % 2 != 0) {
                result = result * square;
            }
            square = square * square;
        }
        return n < 0 ? result.reciprocal() : result;
    }

    FloatMultiPrec scale_by_pow2(int n) const { return from_scaled(Wide(mantissa_), lowest_bit() + n); }

    /// Of a positive number.
    FloatMultiPrec log2() const {
        // Squaring a number in [1, 2) doubles its logarithm, which brings the next bit in front of the point.
        constexpr int point = Mantissa::nbr_bits;
        Wide rest(mantissa_);
        rest.shift_left(point - rest.get_top_bit());
        Wide fraction;
        for (int bit = point - 1; bit >= 0; --bit) {
            rest = rest * rest;
            rest.shift_right_rounded(point);
            if (rest.test_bit(point + 1)) {
                rest.shift_right(1);
                fraction.set_bit(bit);
            }
        }
        Wide whole(get_top_bit_exponent());
        whole.shift_left(point);
        return from_scaled(whole + fraction, -point);
    }

    FloatMultiPrec floor() const {
        Wide whole(mantissa_);
        whole.clear_bits(0, std::clamp(N - 1 - exponent_, 0, N) * digit_bits);
        const FloatMultiPrec truncated = from_scaled(whole, lowest_bit());
        return *this < truncated ? truncated - FloatMultiPrec(1) : truncated;
    }

    FloatMultiPrec ceil() const { return -(-*this).floor(); }
    FloatMultiPrec abs() const { return mantissa_.is_negative() ? -*this : *this; }

    bool operator==(const FloatMultiPrec&) const = default;

    bool operator<(const FloatMultiPrec& other) const {
        if (is_negative() != other.is_negative()) {
            return is_negative();
        }
        return is_negative() ? other.is_smaller_than(*this) : is_smaller_than(other);
    }

private:
    /// Holds any intermediate result exactly.
    using Wide = IntMultiPrec<2 * N + 1>;

    static constexpr int digit_bits = Mantissa::digit_bits;
    /// Keeps an exponent in bits within an int. Smaller numbers become zero; larger ones stay at the limit.
    static constexpr int exponent_limit = 76695843;

    /// `integer` * 2^`scale`, rounded and normalised.
    static FloatMultiPrec from_scaled(Wide integer, std::int64_t scale) {
        FloatMultiPrec result;
        if (integer.is_zero()) {
            result.mantissa_ = Mantissa(integer);
            return result;
        }
        const std::int64_t top = scale + integer.get_top_bit();
        std::int64_t exponent = (top < 0 ? top - (digit_bits - 1) : top) / digit_bits;
        integer.shift_right_rounded(static_cast<int>(lowest_bit_at(exponent) - scale));
        if (integer.test_bit(Mantissa::nbr_bits)) {
            integer.shift_right(digit_bits);
            ++exponent;
        }
        if (exponent >= -exponent_limit) {
            result.mantissa_ = Mantissa(integer);
            result.exponent_ = static_cast<int>(std::min<std::int64_t>(exponent, exponent_limit));
        }
        return result;
    }

    /// The binary exponent of the mantissa's lowest bit.
    static std::int64_t lowest_bit_at(std::int64_t exponent) { return (exponent - (N - 1)) * digit_bits; }
    std::int64_t lowest_bit() const { return lowest_bit_at(exponent_); }

    /// In magnitude.
    bool is_smaller_than(const FloatMultiPrec& other) const {
        const auto [order, is_left_zero, is_right_zero] = mantissa_.compare_magnitudes(other.mantissa_);
        const bool mantissas_decide = is_left_zero || is_right_zero || exponent_ == other.exponent_;
        return mantissas_decide ? order < 0 : exponent_ < other.exponent_;
    }

    Mantissa mantissa_;
    int exponent_ = 0;
};

} // namespace qrv::math
