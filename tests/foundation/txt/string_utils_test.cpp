/*
 * Tests the string helpers for bounded copying, searching, wildcards, tokens, shortening, number
 * layout and build dates. Most tests run a table of inputs and exact results. The bounded
 * functions take a span, cut what does not fit and keep room for the terminator; the number
 * printers write through such a buffer too.
 */
#include "foundation/txt/string_utils.h"

#include <gtest/gtest.h>

#include <tuple>

namespace qrv::txt {
namespace {

using namespace std::string_literals;

TEST(StringUtils, BoundedCopyTerminatesAndWritesNothingFurther) {
    // The buffer has nine characters, one more than the largest size passed, so a write past the
    // end shows. The s suffix keeps the text behind an embedded zero in the expected strings.
    const std::tuple<std::size_t, const char*, std::string> cases[] = {
        {8, "Mix", "Mix\0#####"s},
        {8, "Delay Fdbk", "Delay F\0#"s},
        {1, "Mix", "\0########"s},
        {0, "Mix", "#########"},
    };
    for (const auto& [size, text, expected] : cases) {
        std::string buffer(9, '#');
        copy_str_bounded({buffer.data(), size}, text);
        EXPECT_EQ(buffer, expected);
    }
}

TEST(StringUtils, PiecesShareOneBuffer) {
    char buffer[8] = "ab";
    append_str_bounded(buffer, "cd");
    std::span<char> cursor = buffer;
    // The cursor moves to the terminator of "abcd", where the next copy continues. False means
    // that a terminator was found.
    EXPECT_FALSE(advance_cursor(cursor));
    copy_str_bounded(cursor, "ef");
    append_str_bounded(buffer, "ghij");
    EXPECT_STREQ(buffer, "abcdefg");

    // The span now covers "efg" without its terminator, so there is no place to continue from.
    cursor = cursor.first(3);
    EXPECT_TRUE(advance_cursor(cursor));
}

TEST(StringUtils, IgnoresTheCaseOfAsciiLettersOnly) {
    EXPECT_EQ(find_str_nocase("beat", "be 2 BEATS"), 5);
    EXPECT_EQ(find_str_nocase("beat", "bea"), -1);
    EXPECT_EQ(find_str_nocase("", ""), 0);
    EXPECT_TRUE(equal_nocase("Sine", "SINE"));
    EXPECT_FALSE(equal_nocase("Sine", "Sines"));
    // The characters next to a and z in ASCII and a byte above 127 must stay as they are.
    EXPECT_EQ(to_upper("`az{\xE9"), "`AZ{\xE9");
    EXPECT_EQ(to_lower("@AZ[\xC9"), "@az[\xC9");
}

TEST(StringUtils, MatchesWildcards) {
    // One matching pattern of the comma-separated list is enough. A final ".*" also accepts a name
    // without an extension, and in "a.pb.pbk" the star has to try again after the partial match at
    // ".pb".
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Bank.PBK", "*.txt,b?nk.pbk", true},
        {"a.pb.pbk", "*.pbk", true},
        {"a.pbk2", "*.pbk", false},
        {"bank", "b*k.*", true},
        {"banks", "bank.*", false},
        {"", "*", true},
        {"", "?", false},
    };
    for (const auto& [name, patterns, expected] : cases) {
        EXPECT_EQ(match_wildcards(name, patterns), expected) << name << " " << patterns;
    }
}

TEST(StringUtils, RepeatsTrimsAndShortens) {
    EXPECT_EQ(repeat_pattern("abc", 7), "abcabca");
    EXPECT_EQ(repeat_pattern("", 7), "");
    EXPECT_EQ(repeat_char(' ', -1), "");

    std::string text = "\t a b \t";
    trim_start(text, " \t");
    trim_end(text, " \t");
    EXPECT_EQ(text, "a b");
    trim_end(text, "ab ");
    EXPECT_EQ(text, "");

    EXPECT_EQ(shorten("abcdefgh", 8, "/"), "abcdefgh");
    EXPECT_EQ(shorten("abcdefghi", 8, "/"), "ab...ghi");
    // Whole path parts are dropped: keeping "music" would take 21 characters, and the limit is 18.
    EXPECT_EQ(shorten("C:/music/presets/pads.pbk", 18, "/"), "C:/.../pads.pbk");
}

TEST(StringUtils, SplitsBareAndQuotedTokens) {
    std::vector<std::string> tokens{"kept"};
    // Adjacent separators give no empty token, but a pair of quotes does. A closing quote ends its
    // token, so d starts a new one, and an open quote runs to the end. Results go behind what the
    // vector already holds.
    EXPECT_EQ(split_tokens(tokens, R"( a,,"b c"d"e""" "open)", " ,"), 6);
    EXPECT_EQ(tokens, (std::vector<std::string>{"kept", "a", "b c", "d", "e", "", "open"}));
}

// A value that rounds to zero keeps the digits of that rounding, without its minus. Above zero the choice of
// a whole number is made on the value as rounded, so that 999.4999 shows as the 999.5 that it rounds to does.
// Below zero it is made on the value itself: the half rounds up, and just above it the decimals stay.
TEST(StringUtils, FitsNumbersToAWidthRoundedAtTheLastDigit) {
    // The width counts sign and point. Rounding can add a digit and so cost a decimal: -9.99996 in
    // five characters becomes -10.0. There are at most six decimals, as 1.5 in twelve shows, and
    // whole numbers that are too long are simply cut, 123456 to 12345.
    const struct {
        double value;
        int width;
        const char* text;
    } cases[] = {
        {12.5, 5, "12.50"},        {999.4, 5, "999.4"},    {999.5, 5, "1000"},      {-5.25, 5, "-5.25"},
        {-99.5, 5, "-99"},         {-150.7, 5, "-151"},    {123456, 5, "12345"},    {3e10, 5, "30000"},
        {12.3456, 5, "12.35"},     {19.99999, 5, "20.00"}, {2.99998, 6, "3.0000"},  {439.99997, 6, "440.00"},
        {-249.99998, 6, "-250.0"}, {9.99996, 5, "10.00"},  {99.99996, 6, "100.00"}, {-9.99996, 5, "-10.0"},
        {-0.00001, 5, "0.00"},     {-0.0, 6, "0.0000"},    {-0.004, 6, "-0.004"},   {1.5, 12, "1.500000"},
        {-0.0004, 6, "0.000"},     {-0.00004, 6, "0.000"}, {-0.0017, 5, "0.00"},    {-0.4, 3, "0"},
        {-0.0, 3, "0.0"},          {0.0004, 6, "0.0004"},  {999.4999, 5, "1000"},   {-99.46, 5, "-99.5"},
        {9.46, 3, "10"},           {-9.5, 4, "-9"},        {-999.46, 6, "-999.5"},  {-9.46, 4, "-9.5"},
        {-999.4999, 6, "-999.5"},  {-99.44, 5, "-99.4"},   {-999.5001, 6, "-1000"}, {-0.46, 3, "0"},
        {-999.44, 6, "-999.4"},    {-99.5001, 5, "-100"},  {-999.96, 6, "-1000"},   {-99.4999, 5, "-99.5"},
        {-999.5, 6, "-999"},
    };
    for (const auto& c : cases) {
        char text[16];
        double_to_str_width(text, c.value, c.width);
        EXPECT_STREQ(text, c.text) << c.value << " in " << c.width;
    }
    char small[3];
    double_to_str_width(small, 12.5, 5);
    EXPECT_STREQ(small, "12");
}

TEST(StringUtils, PrintsFixedDecimalsWithoutAMinusBeforeZero) {
    // -0.04 rounds to zero and loses its minus, -0.06 becomes -0.1. The limit of five characters
    // cuts 100.00 to 100.0.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {-0.0, 1, "0.0"}, {-0.04, 1, "0.0"}, {-0.06, 1, "-0.1"}, {-0.0, 2, "0.00"}, {100, 2, "100.0"},
    };
    for (const auto& c : cases) {
        char text[16];
        print_fixed(text, c.value, c.decimals, 5);
        EXPECT_STREQ(text, c.text) << c.value << " with " << c.decimals;
    }
}

TEST(StringUtils, ParsesBuildDates) {
    // Months and days count from zero, so December is 11 and the first day is 0. Unreadable text
    // gives year 0 and -1 for the others.
    const std::pair<const char*, std::tuple<int, int, int>> cases[] = {
        {"mar 28 2012", {2012, 2, 27}},
        {"Dec  1 2026", {2026, 11, 0}},
        {"?", {0, -1, -1}},
    };
    for (const auto& [text, expected] : cases) {
        const BuildDate date = parse_build_date(text);
        EXPECT_EQ(std::tuple(date.year, date.month, date.day), expected) << text;
    }
}

} // namespace
} // namespace qrv::txt
