/*
 * Tests PrintNa, which fills numbered placeholders such as %1% in a caller's buffer. A format is
 * handed over first and arguments follow one by one; the text is written once the highest number
 * used has arrived. Letters inside a placeholder choose alignment, width, fill, precision and
 * notation, and their numbers can come from extra parameters of the argument. Most tests are
 * tables run through printed, which gives one argument to a fresh printer.
 */
#include "foundation/txt/print_na.h"

#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace qrv::txt::out {
namespace {

template <class T>
struct Case {
    const char* format;
    T value;
    const char* expected;
};

template <class T, class... Params>
std::string printed(const char* format, const T& value, Params... params) {
    // The initial text shows whether anything was written: a malformed or unfinished format leaves
    // it in place.
    char buffer[128] = "untouched";
    PrintNa(buffer).print(format).arg(value, params...);
    return buffer;
}

template <class T>
void expect_printed(std::initializer_list<Case<T>> cases) {
    for (const auto& [format, value, expected] : cases) {
        EXPECT_EQ(printed(format, value), expected) << format << " of " << value;
    }
}

TEST(PrintNa, FollowsThePlaceholderGrammar) {
    // A placeholder with a missing or unusable number prints as nothing while the text around it
    // stays. An unclosed one stops the output altogether. 4294967297 is 2^32 + 1 and must not wrap
    // round to argument 1.
    expect_printed<int>({
        {"", 7, ""},
        {"100%% %a", 7, "100% %a"},
        {"<%1%%1%%0%>", 7, "<77>"},
        {"<%1q %>", 7, "<7>"},
        {"<%1m%|%1w%|%1p2147483640%|%1m$5%|%1m!m!m!m!m!%>", 7, "<||||>"},
        {"50%", 7, "untouched"},
        {"%1", 7, "untouched"},
        {"%1% %1x", 7, "untouched"},
        {"%2%", 7, "untouched"},
        {"%4294967297%", 7, "untouched"},
    });
}

TEST(PrintNa, LaysOutIntegers) {
    // Zeros are filled in behind the sign but other characters before it: -00042 against ***-42.
    // Grouping extends into the filled zeros. A number too wide for its field shows as #, since
    // cut digits would read as another number.
    expect_printed<std::int64_t>({
        {"%1%", 0, "0"},
        {"%1%", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"%1x% %1X% %1b%", 255, "ff FF 11111111"},
        {"0x%1rm8w0X%", 31, "0x0000001F"},
        {"%1rm6%|%1rm6w0%|%1rm6w*%", -42, "   -42|-00042|***-42"},
        {"%1cm5%|%1km5%|%1m5%|%1r%", 42, " 42  |42   |42|42"},
        {"%1+%|%1-%", 42, "+42| 42"},
        {"%1s3%", -1234567, "-1 234 567"},
        {"%1s3%", 123456, "123 456"},
        {"%1s3rm10w0%", 42, "00 000 042"},
        {"%1m4%|%1rm3%|%1m0%|%1m5%", 12345, "#|###||12345"},
    });
    // The same bits taken as signed would print -1.
    EXPECT_EQ(printed("%1%", 0xFFFFFFFFU), "4294967295");
}

TEST(PrintNa, CutsAndPadsStrings) {
    // Alignment decides which part of a long text survives: its end, its middle or its start.
    // Placeholders inside an argument are copied as text and not expanded.
    expect_printed<const char*>({
        {"%1rm3% %1cm3% %1m3%", "abcdef", "def bcd abc"},
        {"%1rm5w.%|%1cm6%|%1km5%", "abc", "..abc| abc  |abc  "},
        {"%1D% %1d% %1%", "aB%1%", "AB%1% ab%1% aB%1%"},
    });
    EXPECT_EQ(printed("<%1%>", static_cast<const char*>(nullptr)), "<>");
    EXPECT_EQ(printed("%1%", typeid(int)), typeid(int).name());
}

TEST(PrintNa, LaysOutAndRoundsDoubles) {
    // Rounding looks at the exact value, so 0.15, stored slightly below, gives 0.1 while the true
    // half 0.125 gives 0.13. Digits beyond the shortest form are zeros: 1e23 shows sixteen nines.
    // Notation is chosen after rounding, hence 9.9999999e-7 prints as 0.000001. With s3 the
    // exponent is a multiple of three: 0.015 becomes 15e-3. In base 16 the exponent is hexadecimal
    // too, so 1e20 ends in E10 for 16.
    expect_printed<double>({
        {"%1fp7%", 0.5, "0.5"},
        {"%1fp7%", 120.0, "120"},
        {"%1fp7%", 0.123456789, "0.1234568"},
        {"%1fp7%", -1e-8, "-0"},
        {"%1%", 123456.789, "123456.789"},
        {"%1%", 0.000123456789, "0.000123"},
        {"%1%", 1e-6, "0.000001"},
        {"%1%", 1e-7, "1e-7"},
        {"%1%", 9.9999999e-7, "0.000001"},
        {"%1%", 12345678901.0, "1.234568e10"},
        {"%1%", 9.9999999, "10"},
        {"%1%", 5e-324, "5e-324"},
        {"%1% %1vp2% %1e%", -0.0, "0 0.00 0e0"},
        {"%1fp2%", 0.125, "0.13"},
        {"%1fp1%", 0.15, "0.1"},
        {"%1fp0%", 2.5, "3"},
        {"%1fp3% %1fp3t%", 2.0 / 3, "0.667 0.666"},
        {"%1fp20v% %1p999999999%", 0.1, "0.10000000000000000000 0.1"},
        {"%1fp0%", 1e23, "99999999999999990000000"},
        {"%1p0%", 0.5, "5e-1"},
        {"%1e% %1e2% %1+e%", 1.5, "1.5e0 1.5e00 +1.5e+0"},
        {"%1e% %1s3e%", 0.015, "1.5e-2 15e-3"},
        {"%1s3e%", 12345.0, "12.345e3"},
        {"%1s3f% %1s3frm15w0%", 1234567.5, "1 234 567.5 0 001 234 567.5"},
        {"%1m4% %1vm4% %1rm2%", 123.456, "123 123. ##"},
        {"%1rm8%|%1rm6%", 3.14159, " 3.14159|3.1416"},
        {"%1rm2%", 99.7, "##"},
        {"%1x% %1b%", 255.5, "ff.8 11111111.1"},
        {"%1X%", 1e20, "5.6BC75EE10"},
    });
}

TEST(PrintNa, ThrowsForWhatIsNotFinite) {
    using Limits = std::numeric_limits<double>;
    // The largest double is finite but is expected to throw as well.
    for (const double value : {Limits::quiet_NaN(), -Limits::infinity(), Limits::max()}) {
        EXPECT_THROW(printed("%1%", value), std::runtime_error) << value;
    }
}

TEST(PrintNa, TakesNumbersFromTheArgumentsParameters) {
    // An exclamation mark takes the next parameter and $2 the second one. They nest: in $$1 the
    // first parameter is 3, so the third, 4, becomes the width.
    EXPECT_EQ(printed("%1rm!p!%", 1.26, 5, 1), "  1.3");
    EXPECT_EQ(printed("%1rm$2%", 42, 3, 4), "  42");
    EXPECT_EQ(printed("%1rm$$1%|%1rm$!%", 42, 3, 9, 4), "  42|  42");
    // Each placeholder starts again at the first parameter. A negative precision acts as zero, so
    // 1.5 rounds to 2.
    EXPECT_EQ(printed("%1p!%|%1e!%", 1.5, -2), "2|1.5e0");
}

TEST(PrintNa, PrintsOnceWhenTheLastNeededArgumentArrives) {
    // 64 is the highest number that works: %65% prints nothing although 66 arguments arrive.
    // Arguments after the last needed one leave the finished text alone.
    for (const auto& [format, expected] : {std::pair{"%64% %1%", "64 1"}, {"%2%", "2"}, {"%65%", "none"}}) {
        char buffer[16] = "none";
        PrintNa printer(buffer);
        printer.print(format);
        for (int number = 1; number <= 66; ++number) {
            printer.arg(number);
        }
        EXPECT_STREQ(buffer, expected);
    }
}

TEST(PrintNa, ContinuesTruncatesAndStartsAnew) {
    char buffer[5];
    PrintNa printer(buffer);
    printer.print("%1%").arg(12).print_cont("%1%").arg(34);
    EXPECT_STREQ(buffer, "1234");
    EXPECT_FALSE(printer.is_truncated());

    // After print_cont a new format is appended, after print it starts over. Four characters and
    // the terminator fill the buffer, so "56" is dropped, yet the length still counts it.
    printer.set_fmt("56");
    EXPECT_STREQ(buffer, "1234");
    EXPECT_TRUE(printer.is_truncated());
    EXPECT_EQ(printer.get_len(), 6);

    printer.print("a").set_fmt("b");
    EXPECT_STREQ(buffer, "b");
}

TEST(PrintNa, DoesNotAllocate) {
    char buffer[64];
    // Counts from here on, so the count is checked right after printing, before the text is
    // compared.
    const test::AllocationCounter allocations;
    PrintNa(buffer).print("%1fp7% %2rm8w0X% %3%").arg(0.123456789).arg(31).arg("text");
    EXPECT_EQ(allocations.count(), 0U);
    EXPECT_STREQ(buffer, "0.1234568 0000001F text");
}

} // namespace
} // namespace qrv::txt::out
