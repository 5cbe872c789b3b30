#include "foundation/txt/string_utils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qrv::txt {
namespace {

constexpr std::size_t npos = std::string_view::npos;

std::span<char> text_in(std::span<char> buffer) {
    return {buffer.begin(), std::ranges::find(buffer, '\0')};
}

bool same_letter(char a, char b) {
    return to_upper(a) == to_upper(b);
}

bool match_pattern(std::string_view name, std::string_view pattern) {
    // On a mismatch only the latest "*" needs to take one more character; earlier ones gain nothing by it.
    std::size_t after_star = npos;
    std::size_t star_run_end = 0;
    std::size_t p = 0;
    for (std::size_t n = 0; n < name.size();) {
        if (p < pattern.size() && pattern[p] == '*') {
            after_star = ++p;
            star_run_end = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || same_letter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (after_star != npos) {
            p = after_star;
            n = ++star_run_end;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', p) == npos;
}

bool match_without_extension(std::string_view name, std::string_view pattern) {
    constexpr std::string_view any_extension = ".*";
    return pattern.ends_with(any_extension) && !is_char_in_set('.', name) &&
           match_pattern(name, pattern.substr(0, pattern.size() - any_extension.size()));
}

void skip(std::string_view& text, std::size_t count) {
    text.remove_prefix(std::min(count, text.size()));
}

/// Takes blanks and a number from the front of `text`; 0 when there is no number.
int take_number(std::string_view& text) {
    skip(text, text.find_first_not_of(' '));
    int value = 0;
    skip(text, std::from_chars(text.data(), text.data() + text.size(), value).ptr - text.data());
    return value;
}

/// "%f" writes a negative value that rounds to zero with a minus, which says that there is more than the
/// digits show.
std::string_view without_minus_of_zero(std::string_view number) {
    if (number.starts_with('-') && number.find_first_not_of("0.", 1) == npos) {
        number.remove_prefix(1);
    }
    return number;
}

void copy_fitting(std::span<char> out, std::string_view text, int width) {
    copy_str_bounded(out.first(std::min<std::size_t>(out.size(), std::max(width, 0) + 1)), text);
}

} // namespace

void copy_str_bounded(std::span<char> dst, std::string_view src) {
    if (dst.empty()) {
        return;
    }
    const std::size_t length = std::min({src.size(), src.find('\0'), dst.size() - 1});
    std::char_traits<char>::move(dst.data(), src.data(), length);
    dst[length] = '\0';
}

void append_str_bounded(std::span<char> dst, std::string_view src) {
    if (!dst.empty()) {
        copy_str_bounded(dst.subspan(std::min(text_in(dst).size(), dst.size() - 1)), src);
    }
}

bool advance_cursor(std::span<char>& cursor) {
    cursor = cursor.subspan(text_in(cursor).size());
    return cursor.empty();
}

std::string to_lower(std::string_view text) {
    std::string result(text);
    make_lower(result);
    return result;
}

std::string to_upper(std::string_view text) {
    std::string result(text);
    make_upper(result);
    return result;
}

void make_lower(std::span<char> text) {
    for (char& c : text_in(text)) {
        c = to_lower(c);
    }
}

void make_upper(std::span<char> text) {
    for (char& c : text_in(text)) {
        c = to_upper(c);
    }
}

int find_str_nocase(std::string_view pattern, std::string_view text) {
    const auto match = std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), same_letter);
    return match == text.end() && !pattern.empty() ? -1 : static_cast<int>(match - text.begin());
}

bool equal_nocase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, same_letter);
}

bool is_char_in_set(char c, std::string_view set) {
    return set.find(c) != npos;
}

bool match_wildcards(std::string_view name, std::string_view patterns) {
    do {
        const std::string_view pattern = patterns.substr(0, patterns.find(','));
        if (match_pattern(name, pattern) || match_without_extension(name, pattern)) {
            return true;
        }
        skip(patterns, pattern.size() + 1);
    } while (!patterns.empty());
    return false;
}

std::string repeat_char(char c, int n) {
    return repeat_pattern({&c, 1}, n);
}

std::string repeat_pattern(std::string_view pattern, int n) {
    const std::size_t length = pattern.empty() ? 0 : std::max(n, 0);
    std::string result;
    while (result.size() < length) {
        result += pattern.substr(0, length - result.size());
    }
    return result;
}

void trim_start(std::string& text, std::string_view set) {
    text.erase(0, text.find_first_not_of(set));
}

void trim_end(std::string& text, std::string_view set) {
    const std::size_t last = text.find_last_not_of(set);
    text.erase(last == npos ? 0 : last + 1);
}

std::string shorten(std::string_view text, std::size_t max_length, std::string_view cut_set) {
    constexpr std::string_view ellipsis = "...";
    if (text.size() <= max_length || max_length < ellipsis.size()) {
        return std::string(text.substr(0, max_length));
    }
    const std::size_t room = max_length - ellipsis.size();
    std::string_view head = text.substr(0, room / 2);
    if (const std::size_t cut = head.find_last_of(cut_set); cut != npos) {
        head = head.substr(0, cut + 1);
    }
    std::string_view tail = text.substr(text.size() - (room - head.size()));
    if (const std::size_t cut = tail.find_first_of(cut_set); cut != npos) {
        tail.remove_prefix(cut);
    }
    return std::string(head).append(ellipsis).append(tail);
}

int split_tokens(std::vector<std::string>& out, std::string_view text, std::string_view separators) {
    const std::size_t size_before = out.size();
    const auto ends_bare_token = [separators](char c) { return c == '"' || is_char_in_set(c, separators); };
    while (!text.empty()) {
        if (is_char_in_set(text.front(), separators)) {
            skip(text, 1);
        } else if (text.front() == '"') {
            skip(text, 1);
            out.emplace_back(text.substr(0, text.find('"')));
            skip(text, out.back().size() + 1);
        } else {
            out.emplace_back(text.begin(), std::ranges::find_if(text, ends_bare_token));
            skip(text, out.back().size());
        }
    }
    return static_cast<int>(out.size() - size_before);
}

void print_fixed(std::span<char> out, double value, int decimals, int width) {
    std::array<char, 64> number{};
    std::snprintf(number.data(), number.size(), "%.*f", decimals, value);
    copy_fitting(out, without_minus_of_zero(number.data()), width);
}

void double_to_str_width(std::span<char> out, double value, int width) {
    if (value == 0) {
        value = 0; // Not -0, which "%f" writes with a minus.
    }
    // A point and one decimal take two characters, a minus sign a third.
    const double limit = std::pow(10.0, width);
    const double whole_from = limit / 100 - 0.5;
    const double whole_down_from = 0.5 - limit / 1000;
    std::array<char, 64> number{};
    if (value < whole_from && value > whole_down_from) {
        // Rounded, not cut: a value stored a hair below the number that was typed has to show as that number.
        // A carry can take the place of a decimal, as in "100.00" for 99.99996 in six characters.
        constexpr int max_decimals = 6;
        for (int decimals = max_decimals;; --decimals) {
            const int length = std::snprintf(number.data(), number.size(), "%.*f", decimals, value);
            if (length <= width || decimals == 0) {
                break;
            }
        }
        // Decided again on what is shown, so that a value shown as "999.5" shows as 999.5 itself does, and
        // its text typed back shows itself. Only above zero: below it the halves round up, to "-999" for
        // -999.5, so the value itself decides there. A value a hair above -999.5 keeps "-999.5", which types
        // back as itself and shows no less than the "-1000" of the values below -999.5.
        const double shown = std::strtod(number.data(), nullptr);
        if (shown < whole_from) {
            copy_fitting(out, without_minus_of_zero(number.data()), width);
            return;
        }
        value = shown;
    }
    std::snprintf(number.data(), number.size(), "%.0f", std::floor(value + 0.5));
    copy_fitting(out, number.data(), width);
}

BuildDate parse_build_date(std::string_view text) {
    constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    constexpr std::size_t name_length = 3;
    const auto month = std::ranges::find_if(
        months, [text](const char* name) { return equal_nocase(name, text.substr(0, name_length)); });
    skip(text, name_length + 1);
    const int day = take_number(text);
    return {.year = take_number(text),
            .month = month == months.end() ? -1 : static_cast<int>(month - months.begin()),
            .day = day - 1};
}

} // namespace qrv::txt
