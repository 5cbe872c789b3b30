#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace qrv::txt::out {

/// The spec of one placeholder. Its letters may come in any order and either case; others are ignored.
///
///     m<n>         width
///     l r c k      no padding, pad before, on both sides, after
///     w<char>      what to pad with under r
///     + -          "+" or a blank before a number that is not negative
///     b d x        base 2, 10, 16; the letter's case becomes that of digits and strings
///     s<n>         digits to a group
///     f e<n> g<n>  fixed, exponent or automatic notation; the number of exponent digits is optional
///     p<n>         fraction digits
///     o v          drop or keep trailing zeros
///     t            truncate instead of rounding
///
/// <n> is decimal digits, "!" for the argument's next parameter, or "$<n>" for its parameter <n> from 1.
struct FmtInfo {
    enum class Alignment { left, right, centre, pad_after };
    enum class Notation { automatic, fixed, exponent };
    enum class LetterCase { unset, upper, lower };
    enum class SignMode { minus_only, space, plus };

    static constexpr int no_width = std::numeric_limits<int>::max();

    /// Nothing when the spec is malformed.
    static std::optional<FmtInfo> parse(std::string_view spec, std::span<const int> params);

    int width = no_width;
    int base = 10;
    int precision = 6;
    int group = 0;
    int exponent_digits = 0;
    Alignment alignment = Alignment::left;
    Notation notation = Notation::automatic;
    LetterCase letter_case = LetterCase::unset;
    SignMode sign_mode = SignMode::minus_only;
    char fill = ' ';
    bool keep_zeros = false;
    bool truncate = false;
};

} // namespace qrv::txt::out
