/*
 * Checks the digits generated for doubles in bases 10, 16 and 2. Two sweeps over the same sample
 * values read the digits back with strtod and demand the identical double. The decimal sweep also
 * compares them with std::to_chars and accepts a difference only at the end of a rounding interval
 * or at an exact tie. Both exceptions are decided on long expansions of the value, not on rounded
 * text.
 */
#include "foundation/math/float_multi_prec_print.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace qrv::math {
namespace {

/// Digits without trailing zeros, and the position of the first one.
using Number = std::pair<std::string, int>;

Number generate(double value, int base) {
    FloatMultiPrecPrint<4> generator;
    generator.set_value(value, base);
    std::string digits;
    for (generator.start(); generator.has_digit(); generator.next_digit()) {
        // The alphabet is cut to the base, so a digit out of range throws instead of passing as a
        // character.
        digits += std::string_view("0123456789ABCDEF").substr(0, base).at(generator.get_digit());
    }
    return {digits, generator.get_top_pos()};
}

// Turns "1.250e+01" into the digits 125 and the position 1, the form that generate returns, so
// that results compare with ==.
Number parse_scientific(const std::string& text) {
    const std::size_t letter = text.find('e');
    std::string digits = text.substr(0, letter);
    std::erase(digits, '.');
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::stoi(text.substr(letter + 1))};
}

Number library_shortest(double value) {
    char text[32];
    return parse_scientific(
        {text, std::to_chars(text, std::end(text), value, std::chars_format::scientific).ptr});
}

Number all_digits(long double value) {
    char text[820];
    std::snprintf(text, sizeof text, "%.800Le", value);
    return parse_scientific(text);
}

/// The library accepts the ends of the rounding interval, which the generator does not.
bool is_end_of_interval(const Number& number, double value) {
    // The midpoint needs one bit more than a double holds, hence the sum in long double.
    const auto midway_to = [value](double side) {
        return all_digits((static_cast<long double>(value) + std::nextafter(value, side)) / 2);
    };
    return number == midway_to(0) || number == midway_to(HUGE_VAL);
}

/// The library breaks a tie towards the even digit, the generator upwards.
bool is_tie_rounded_up(const Number& ours, Number theirs, double value) {
    // For 0x1p50 + 0.25 the exact digits end in 2425: the library keeps 242, the generator gives
    // 243. An even last digit can be raised without a carry.
    const bool tie = all_digits(value) == Number{theirs.first + '5', theirs.second};
    ++theirs.first.back();
    return tie && ours == theirs;
}

std::vector<double> sample_values() {
    std::vector<double> values;
    const auto add = [&values](double value) {
        if (std::isfinite(value) && value > 0) {
            values.push_back(value);
        }
    };
    std::mt19937_64 random(1);
    for (int i = 0; i < 2000; ++i) {
        // The shift clears the sign bit; add then drops zero, infinities and NaNs.
        add(std::bit_cast<double>(random() >> 1));
        // Ties and short interval ends abound where the last bit is worth about 1.
        add(std::ldexp(static_cast<double>(random()), -static_cast<int>(random() % 20)));
    }
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        add(std::ldexp(1.0, exponent));
    }
    for (int exponent = -323; exponent <= 308; ++exponent) {
        add(std::pow(10.0, exponent));
    }
    return values;
}

TEST(FloatMultiPrecPrint, DecimalDigitsReadBackAndAreTheShortest) {
    for (const double value : sample_values()) {
        const Number ours = generate(value, 10);
        // The first digit moves behind the point, so the exponent is one more than its position:
        // 12.5 gives 0.125e2.
        const std::string text = "0." + ours.first + "e" + std::to_string(ours.second + 1);
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), value) << text;

        const Number theirs = library_shortest(value);
        ASSERT_TRUE(ours == theirs || is_end_of_interval(theirs, value) ||
                    is_tie_rounded_up(ours, theirs, value))
            << text << " against " << theirs.first;
    }
}

TEST(FloatMultiPrecPrint, HexadecimalDigitsReadBack) {
    for (const double value : sample_values()) {
        const auto [digits, top] = generate(value, 16);
        // A hexadecimal digit spans four bits and p counts bits: 16 gives 0x0.1p8.
        const std::string text = "0x0." + digits + "p" + std::to_string(4 * (top + 1));
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

TEST(FloatMultiPrecPrint, HandlesCloseCallsAndExtremes) {
    // 1e23 lies exactly midway between two doubles and is stored as the lower one. As an end of
    // the interval it is not a permitted result, so sixteen nines are needed.
    const std::tuple<double, int, Number> cases[] = {
        {1e23, 10, {"9999999999999999", 22}},
        {0x1p50 + 0.25, 10, {"11258999068426243", 15}},
        {std::numeric_limits<double>::max(), 10, {"17976931348623157", 308}},
        {std::numeric_limits<double>::max(), 2, {std::string(53, '1'), 1023}},
        {std::numeric_limits<double>::denorm_min(), 2, {"1", -1074}},
    };
    for (const auto& [value, base, expected] : cases) {
        EXPECT_EQ(generate(value, base), expected) << value;
    }
}

} // namespace
} // namespace qrv::math
