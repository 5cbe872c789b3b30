#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace qrv::math {

/// A sign and a magnitude of `N` digits. Bits that an operation carries beyond the last digit are lost, and
/// bits outside the magnitude read as 0. Zero may have either sign.
template <int N>
class IntMultiPrec {
public:
    /// Leaves room in each word for a carry, and in 64 bits for a product with its carries.
    static constexpr int digit_bits = 28;
    static constexpr int nbr_bits = N * digit_bits;

    struct Comparison {
        int order; ///< -1, 0 or 1.
        bool is_left_zero;
        bool is_right_zero;
    };

    IntMultiPrec() = default;

    explicit IntMultiPrec(std::int64_t value)
        : IntMultiPrec(value < 0 ? 0 - static_cast<std::uint64_t>(value) : value, value < 0) {}

    IntMultiPrec(std::uint64_t magnitude, bool negative, int left_shift = 0) : negative_(negative) {
        for (std::uint32_t& digit : digits_) {
            digit = magnitude & digit_mask;
            magnitude >>= digit_bits;
        }
        shift_left(left_shift);
    }

    template <int M>
    explicit IntMultiPrec(const IntMultiPrec<M>& other) : negative_(other.is_negative()) {
        for (int i = 0; i < N; ++i) {
            digits_[i] = other.get_digit(i);
        }
    }

    /// From the least significant.
    std::uint32_t get_digit(int index) const { return index >= 0 && index < N ? digits_[index] : 0; }
    bool is_negative() const { return negative_; }
    bool is_zero() const { return get_top_bit() < 0; }

    /// -1 for zero.
    int get_top_bit() const {
        for (int i = N - 1; i >= 0; --i) {
            if (digits_[i] != 0) {
                return i * digit_bits + static_cast<int>(std::bit_width(digits_[i])) - 1;
            }
        }
        return -1;
    }

    /// The 64 bits from `position` up.
    std::uint64_t extract_bits(int position) const {
        std::uint64_t bits = 0;
        for (int offset = 0; offset < 64; offset += digit_bits) {
            bits |= std::uint64_t{digit_from_bit(position + offset)} << offset;
        }
        return bits;
    }

    bool test_bit(int position) const { return (digit_from_bit(position) & 1) != 0; }
    /// `position` is within the magnitude.
    void set_bit(int position) { digits_[position / digit_bits] |= 1U << (position % digit_bits); }

    /// Clears the bits from `begin` up to, but without, `end`.
    void clear_bits(int begin, int end) {
        for (int position = std::max(begin, 0); position < std::min(end, nbr_bits); ++position) {
            digits_[position / digit_bits] &= ~(1U << (position % digit_bits));
        }
    }

    void shift_left(int count) { shift_right(-count); }

    void shift_right(int count) {
        const IntMultiPrec source = *this;
        for (int i = 0; i < N; ++i) {
            digits_[i] = source.digit_from_bit(i * digit_bits + count);
        }
    }

    /// Halves round away from zero.
    void shift_right_rounded(int count) {
        const bool round_up = test_bit(count - 1);
        shift_right(count);
        if (round_up) {
            add_magnitude(IntMultiPrec(1));
        }
    }

    /// Keeps `count` significant bits; halves round away from zero.
    void round_to_bits(int count) {
        const int dropped = std::max(get_top_bit() + 1 - count, 0);
        shift_right_rounded(dropped);
        shift_left(dropped);
    }

    IntMultiPrec operator-() const {
        IntMultiPrec result = *this;
        result.negative_ = !negative_;
        return result;
    }

    IntMultiPrec& operator+=(IntMultiPrec other) {
        if (negative_ == other.negative_) {
            add_magnitude(other);
        } else {
            if (compare_magnitudes(other).order < 0) {
                std::swap(*this, other);
            }
            subtract_magnitude(other);
        }
        return *this;
    }

    IntMultiPrec& operator-=(const IntMultiPrec& other) { return *this += -other; }
    friend IntMultiPrec operator+(IntMultiPrec a, const IntMultiPrec& b) { return a += b; }
    friend IntMultiPrec operator-(IntMultiPrec a, const IntMultiPrec& b) { return a -= b; }

    /// For the whole product, widen this factor first. A narrow `other` makes it faster.
    template <int M>
    IntMultiPrec operator*(const IntMultiPrec<M>& other) const {
        IntMultiPrec product;
        product.negative_ = negative_ != other.is_negative();
        for (int j = 0; j < M; ++j) {
            std::uint64_t carry = 0;
            for (int i = 0; i + j < N; ++i) {
                carry += std::uint64_t{digits_[i]} * other.get_digit(j) + product.digits_[i + j];
                product.digits_[i + j] = carry & digit_mask;
                carry >>= digit_bits;
            }
        }
        return product;
    }

    Comparison compare_magnitudes(const IntMultiPrec& other) const {
        const auto [left, right] = std::mismatch(digits_.rbegin(), digits_.rend(), other.digits_.rbegin());
        const int order = left == digits_.rend() ? 0 : (*left < *right ? -1 : 1);
        return {order, is_zero(), other.is_zero()};
    }

    bool operator==(const IntMultiPrec& other) const {
        return digits_ == other.digits_ && (negative_ == other.negative_ || is_zero());
    }

private:
    static constexpr std::uint32_t digit_mask = (1U << digit_bits) - 1;

    /// A digit's worth of bits from `position` up.
    std::uint32_t digit_from_bit(int position) const {
        if (position < 0) {
            return position <= -digit_bits ? 0 : (digits_[0] << -position) & digit_mask;
        }
        const int index = position / digit_bits;
        const std::uint64_t pair = std::uint64_t{get_digit(index + 1)} << digit_bits | get_digit(index);
        return (pair >> (position % digit_bits)) & digit_mask;
    }

    void add_magnitude(const IntMultiPrec& other) { accumulate(other, 1); }
    /// `other` is not the larger one.
    void subtract_magnitude(const IntMultiPrec& other) { accumulate(other, -1); }

    void accumulate(const IntMultiPrec& other, std::int64_t factor) {
        std::int64_t carry = 0;
        for (int i = 0; i < N; ++i) {
            carry += digits_[i] + factor * other.digits_[i];
            digits_[i] = carry & digit_mask;
            carry >>= digit_bits;
        }
    }

    std::array<std::uint32_t, N> digits_{};
    bool negative_ = false;
};

} // namespace qrv::math
