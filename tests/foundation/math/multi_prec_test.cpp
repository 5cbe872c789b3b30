/*
 * Tests the multi-word integer against the compiler's 128-bit arithmetic, and the multi-word float
 * against doubles and against identities such as log2(10^7) = 7 log2(10). Conversions, floor, ceil
 * and ordering must agree exactly, while division, powers and logarithms may be off by a relative
 * error below 2^-78.
 */
#include "foundation/math/float_multi_prec.h"

#include <gtest/gtest.h>

#include <climits>
#include <numbers>
#include <random>

namespace qrv::math {
namespace {

using Int = IntMultiPrec<4>;
using Float = FloatMultiPrec<4>;
using Limits = std::numeric_limits<double>;

Float pow2(int n) {
    return Float(1).scale_by_pow2(n);
}

TEST(IntMultiPrec, AgreesWithTheCompilersWideIntegers) {
    // Builds the value from two 64-bit halves of its magnitude, both carrying its sign, so that
    // their sum is the signed value.
    const auto convert = [](__int128_t value) {
        const __uint128_t magnitude = value < 0 ? -value : value;
        return Int(magnitude >> 64, value < 0, 64) + Int(static_cast<std::uint64_t>(magnitude), value < 0);
    };
    std::mt19937_64 random(2);
    for (int i = 0; i < 1000; ++i) {
        // Shifting by 9 to 63 bits varies the length of the operands and keeps them within 2^54,
        // so sums fit 64 bits and products stay within 2^108.
        const std::int64_t a = static_cast<std::int64_t>(random()) >> (9 + random() % 55);
        const std::int64_t b = static_cast<std::int64_t>(random()) >> (9 + random() % 55);
        ASSERT_EQ(Int(a) + Int(b), Int(a + b));
        ASSERT_EQ(Int(a) - Int(b), Int(a - b));
        const __int128_t product = __int128_t{a} * b;
        ASSERT_EQ(Int(a) * Int(b), convert(product));

        const int shift = static_cast<int>(random() % 112);
        ASSERT_EQ(convert(product).extract_bits(shift),
                  static_cast<std::uint64_t>((product < 0 ? -product : product) >> shift));
    }
}

TEST(IntMultiPrec, RoundsHalvesAwayFromZero) {
    // Two significant bits are kept: 19 lies below the middle of 16 and 24 and drops to 16, -20 is
    // the middle and goes to -24, 31 carries over to 32, and 1 is too short to change.
    for (const auto& [value, expected] :
         {std::pair{0b10011, 0b10000}, {-0b10100, -0b11000}, {31, 32}, {1, 1}}) {
        Int number(value);
        number.round_to_bits(2);
        EXPECT_EQ(number, Int(expected)) << value;
    }
}

TEST(FloatMultiPrec, HoldsEveryDoubleExactly) {
    std::mt19937_64 random(3);
    for (int i = 0; i < 5000; ++i) {
        // A quarter of the draws is shifted further; from 12 bits on the exponent field is empty,
        // which yields subnormal numbers.
        const auto value = std::bit_cast<double>(random() >> (i % 4 == 0 ? random() % 64 : 0));
        if (std::isfinite(value)) {
            ASSERT_EQ(Float::from_dbl(value).to_dbl(), value);
        }
    }
    EXPECT_EQ(Float::from_dbl(1).get_mantissa(), Int(1, false, 84));
    // The exponent fits steps of 28 bits: 2^-1074 is 2^18 times 2^(-39 * 28).
    EXPECT_EQ(Float::from_dbl(Limits::denorm_min()).get_exponent(), -39);
    EXPECT_EQ(Float::from_dbl(-0.0), Float());
}

TEST(FloatMultiPrec, RoundsToTheNearestDouble) {
    // Ties go away from zero, not to even: 1 + 2^-53 goes up, and 2^-1075, half the smallest
    // subnormal, becomes that subnormal. 2^1024 - 2^970 is midway between the largest double and
    // 2^1024, so it becomes infinity.
    const std::pair<Float, double> cases[] = {
        {Float(1) + pow2(-53), 1 + Limits::epsilon()},
        {Float(1) + pow2(-53) - pow2(-80), 1},
        {pow2(-54) - Float(1), -1},
        {pow2(-1075), Limits::denorm_min()},
        {pow2(-1076), 0},
        {pow2(-1022) - pow2(-1075), Limits::min()},
        {pow2(1024) - pow2(970), Limits::infinity()},
        {-pow2(5000), -Limits::infinity()},
    };
    for (const auto& [number, expected] : cases) {
        EXPECT_EQ(number.to_dbl(), expected);
    }
}

TEST(FloatMultiPrec, ComputesWellBeyondADouble) {
    const Float ten(10);
    const std::pair<Float, Float> near_equals[] = {
        {Float(-22) / Float(7) * Float(7), Float(-22)},
        {ten.power(-300) * ten.power(301), ten},
        {ten.power(7).log2(), Float(7) * ten.log2()},
        {ten.power(-2).log2(), Float(-2) * ten.log2()},
    };
    for (const auto& [result, expected] : near_equals) {
        EXPECT_LT(((result - expected) / expected).abs(), pow2(-78)) << expected.to_dbl();
    }
    EXPECT_DOUBLE_EQ(ten.log2().to_dbl(), std::numbers::ln10 / std::numbers::ln2);
    EXPECT_EQ(ten + pow2(-90), ten);
    // The difference in the middle is a run of 112 one bits, from 2^27 down to 2^-84; losing the
    // lowest would spoil the sum.
    EXPECT_EQ(pow2(28) - pow2(-84) + pow2(-84), pow2(28));
    EXPECT_TRUE(pow2(-1000).power(INT_MAX).is_zero());
}

TEST(FloatMultiPrec, FloorsAndOrdersLikeDoubles) {
    const double values[] = {-1e40, -0x1p28 + 0.5, -3, -2.5, -1e-40, 0, 1e-40, 0.5, 3, 0x1p28 - 0.5, 1e40};
    for (const double a : values) {
        EXPECT_EQ(Float::from_dbl(a).floor().to_dbl(), std::floor(a)) << a;
        EXPECT_EQ(Float::from_dbl(a).ceil().to_dbl(), std::ceil(a)) << a;
        for (const double b : values) {
            EXPECT_EQ(Float::from_dbl(a) < Float::from_dbl(b), a < b) << a << " " << b;
        }
    }
}

} // namespace
} // namespace qrv::math
