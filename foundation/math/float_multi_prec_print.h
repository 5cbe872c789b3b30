#pragma once

#include "foundation/math/float_multi_prec.h"

namespace qrv::math {

/// Generates the shortest digits that lie strictly nearer to a double than to its neighbours, and of those
/// the nearest to it (the upper ones in a tie). It works on exact fractions, so close calls come out right.
template <int N>
class FloatMultiPrecPrint {
public:
    /// `value` is above 0, `base` from 2 to 16. Throws std::runtime_error unless `value` is finite.
    void set_value(double value, int base) {
        value_ = FloatMultiPrec<N>::from_dbl(value);
        base_ = IntMultiPrec<1>(base);
        init();
    }

    /// Goes to the first digit.
    void start() {
        rest_ = whole_;
        produce_digit();
    }

    /// After the last digit there is none.
    void next_digit() {
        if (last_) {
            has_digit_ = false;
        } else {
            produce_digit();
        }
    }

    /// The power of the base that the first digit stands for.
    int get_top_pos() const { return top_pos_; }
    bool has_digit() const { return has_digit_; }
    int get_digit() const { return digit_; }
    bool is_last() const { return last_; }

private:
    /// Holds 2^1076, the denominator of the smallest double, times two more digits of base 16.
    using Big = IntMultiPrec<39>;

    /// A number, and how far its rounding interval reaches to either side, as numerators over unit_.
    struct Interval {
        Big value;
        Big below;
        Big above;

        Big high() const { return value + above; }

        Interval operator*(const IntMultiPrec<1>& factor) const {
            return {value * factor, below * factor, above * factor};
        }
    };

    static bool less(const Big& a, const Big& b) { return a.compare_magnitudes(b).order < 0; }

    void init() {
        const int top_bit = value_.get_top_bit_exponent();
        const int bits = dbl::significant_bits_at(top_bit);
        const std::uint64_t significand = value_.get_leading_bits(bits);

        // Counted in quarters of the last bit, because below a power of two the doubles lie twice as close.
        const bool closer_below = std::has_single_bit(significand) && top_bit > dbl::min_exponent;
        const int quarter_exponent = top_bit - bits - 1;
        const int up = std::max(quarter_exponent, 0);
        whole_ = {Big(4 * significand, false, up), Big(closer_below ? 1 : 2, false, up), Big(2, false, up)};
        unit_ = Big(1, false, up - quarter_exponent);

        // Scales the upper end of the interval into (1 / base, 1].
        for (top_pos_ = -1; less(unit_, whole_.high()); ++top_pos_) {
            unit_ = unit_ * base_;
        }
        for (; !less(unit_, whole_.high() * base_); --top_pos_) {
            whole_ = whole_ * base_;
        }
    }

    void produce_digit() {
        rest_ = rest_ * base_;
        for (digit_ = 0; !less(rest_.value, unit_); ++digit_) {
            rest_.value -= unit_;
        }
        const bool may_round_down = less(rest_.value, rest_.below);
        const bool may_round_up = less(unit_, rest_.high());
        if (may_round_up && !(may_round_down && less(rest_.value + rest_.value, unit_))) {
            ++digit_;
        }
        last_ = may_round_down || may_round_up;
        has_digit_ = true;
    }

    FloatMultiPrec<N> value_;
    IntMultiPrec<1> base_;
    Big unit_;
    Interval whole_;
    /// What the digits so far leave over, relative to the weight of the latest one.
    Interval rest_;
    int top_pos_ = 0;
    int digit_ = 0;
    bool has_digit_ = false;
    bool last_ = true;
};

} // namespace qrv::math
