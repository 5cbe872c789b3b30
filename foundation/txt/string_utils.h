#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Letter case is that of ASCII, whatever locale the host has set. A text buffer's size counts its terminator.
namespace qrv::txt {

/// Copies as much of `src` as fits and terminates it. Nothing is written past that terminator, because hosts
/// hand over buffers that are shorter than they should be.
void copy_str_bounded(std::span<char> dst, std::string_view src);
/// The same, after the text that `dst` already holds.
void append_str_bounded(std::span<char> dst, std::string_view src);
/// Moves the start of `cursor` past the text that it holds. Returns true when no room is left.
bool advance_cursor(std::span<char>& cursor);

constexpr char to_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);
/// In place, up to the terminator if there is one.
void make_lower(std::span<char> text);
void make_upper(std::span<char> text);

/// The index of the first match, or -1.
int find_str_nocase(std::string_view pattern, std::string_view text);
bool equal_nocase(std::string_view a, std::string_view b);
bool is_char_in_set(char c, std::string_view set);

/// Whether `name` matches one of the comma-separated `patterns`, ignoring case. "?" stands for one character
/// and "*" for any run; a pattern that ends in ".*" also matches a name without an extension.
bool match_wildcards(std::string_view name, std::string_view patterns);

std::string repeat_char(char c, int n);
/// `pattern` over and over, cut to `n` characters.
std::string repeat_pattern(std::string_view pattern, int n);

void trim_start(std::string& text, std::string_view set);
void trim_end(std::string& text, std::string_view set);

/// Replaces the middle of a text longer than `max_length` (above 5) by "...". The cuts are made at characters
/// of `cut_set` where there are any, and those characters stay: "C:/.../name".
std::string shorten(std::string_view text, std::size_t max_length, std::string_view cut_set);

/// Appends the tokens of `text` to `out` and returns their number. What stands between double quotes is one
/// token, even when it is empty or holds separators.
int split_tokens(std::vector<std::string>& out, std::string_view text, std::string_view separators);

/// Writes the value with `decimals` decimals, cut to `width` characters. A value that rounds to zero has no
/// minus sign.
void print_fixed(std::span<char> out, double value, int decimals, int width);
/// Writes at most `width` characters: the value rounded to as many decimals as fit, or to an integer where
/// too few would (in 5 characters from 999.5 up and from -99.5 down). Above zero that choice is made on the
/// value as it is rounded, below zero on the value itself, so that a shown number never falls as the value
/// rises, but at the half that rounds up to the integer ("-99" for -99.5). A value that rounds to zero has no
/// minus sign, and keeps the digits of that rounding.
void double_to_str_width(std::span<char> out, double value, int width);

struct BuildDate {
    int year;
    int month; ///< From 0; -1 when the text begins with no month's name.
    int day;   ///< From 0.
};

/// Reads a date in the compiler's form, "Mar 28 2012".
BuildDate parse_build_date(std::string_view text);

} // namespace qrv::txt
