/*
 * Turns seconds into short texts in the current unit, and typed texts back into seconds. To print
 * beats, print_beats() splits off the whole part and has find_fraction() choose a fraction for the
 * characters that are left. To parse, the unit comes from the text or else from the object, and
 * beats may consist of up to three numbers. The tempo links beats and seconds both ways.
 */
#include "framework/params/time_unit.h"

#include "foundation/txt/string_utils.h"
#include "framework/params/typed_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace mppi {
namespace {

constexpr double ms_per_second = 1000;
constexpr double seconds_per_ms = 0.001;

/// The whole part of a number of beats is cut. This keeps a value that is stored a hair below 117, as a typed
/// 117 may be, from showing as 116.
constexpr double beats_bias = 1.00001;

using NumberText = std::array<char, 64>;

// A negative max_len would become a huge unsigned length and cut nothing, hence the lower bound of
// 0.
void copy_cut(std::span<char> text, const NumberText& number, int max_len) {
    qrv::txt::copy_str_bounded(text, std::string_view(number.data()).substr(0, std::max(max_len, 0)));
}

struct Fraction {
    int numerator = 0;
    int denominator = 1;
};

int largest_with_digits(int digits) {
    constexpr std::array largest = {0, 9, 99, 999, 9999};
    return largest[std::min<std::size_t>(digits, largest.size() - 1)];
}

/// The musical fraction nearest to `value`, from 0 to 1, that can be written with `digits` digits (from 2).
Fraction find_fraction(double value, int digits) {
    constexpr std::array denominators = {2,  3,  4,  5,  6,  7,  8,  9,   10,  12, 14,
                                         16, 20, 24, 32, 48, 64, 96, 128, 192, 256};
    // An odd digit goes to the denominator: 5 digits allow up to 99 over 999.
    const int max_numerator = largest_with_digits(digits / 2);
    const int max_denominator = largest_with_digits(digits - digits / 2);

    Fraction best;
    double best_error = 1;
    for (const int denominator : denominators) {
        // Rounds to the nearest numerator. With four digits the plain limit is 99 over 99, but
        // 5/128 fits too, as its numerator needs one digit only.
        const auto numerator = static_cast<int>(std::floor(denominator * value + 0.5));
        // A numerator with a digit to spare lends it to the denominator.
        const bool fits = (numerator <= max_numerator && denominator <= max_denominator) ||
                          (numerator * 10 <= max_numerator && denominator <= max_denominator * 10 + 9);
        // For a given value the numerator never falls as the denominators rise, so once both forms
        // fail, no later denominator can fit.
        if (!fits) {
            break;
        }
        const double error = std::abs(value - static_cast<double>(numerator) / denominator);
        // On equal errors the earlier, smaller denominator stays, so 0.5 gives 1/2 and not 2/4.
        // The list must therefore remain in rising order.
        if (error < best_error) {
            // Something like 11/16 is nearer, but says less to a musician than 2/3.
            const bool is_simple = denominator < 16 || numerator <= 8 || max_numerator <= 9;
            // Ends the whole search, not just this step: 0.6875 with four digits stops at 11/16
            // and stays 7/10.
            if (!is_simple) {
                break;
            }
            best = {numerator, denominator};
            best_error = error;
        }
    }
    return best;
}

/// The number after a run of "/" and blanks.
std::optional<double> take_next_number(std::string_view& text) {
    constexpr std::size_t max_separators = 15;
    // When nothing but separators is left, the search gives npos and the text's size takes its
    // place.
    const std::size_t separators = std::min({text.find_first_not_of("/ "), text.size(), max_separators});
    text.remove_prefix(separators);
    // Without a separator there is no next number, so "1-2" reads as 1 and its -2 is not taken.
    return separators > 0 ? take_number(text) : std::nullopt;
}

std::optional<double> add_fraction(double whole, double numerator, double denominator) {
    constexpr double min_denominator = 1e-9;
    // Each part is checked, because a sum can hide a sign: "-1 3/2" would come to 0.5. A zero
    // denominator is refused here as well.
    if (whole < 0 || numerator < 0 || denominator < min_denominator) {
        return std::nullopt;
    }
    return whole + numerator / denominator;
}

/// Reads "2", "3/4" or "1 1/2".
std::optional<double> parse_beats(std::string_view text) {
    const auto first = take_number(text);
    if (!first) {
        return std::nullopt;
    }
    const auto second = take_next_number(text);
    if (!second) {
        return first;
    }
    // Blanks and slashes count alike, so the number of numbers decides: two are a fraction, three
    // are a whole and a fraction. "1 1/2" gives 1.5.
    const auto third = take_next_number(text);
    return third ? add_fraction(*first, *second, *third) : add_fraction(0, *first, *second);
}

std::optional<TimeUnit::Unit> find_named_unit(std::string_view text) {
    // "beats" and "ms" hold an "s" too, so the order matters.
    constexpr std::array units = {TimeUnit::Unit::beats, TimeUnit::Unit::milliseconds,
                                  TimeUnit::Unit::seconds};
    for (const auto unit : units) {
        // The name may stand anywhere in the text, so "0.5 sec" is in seconds whatever the current
        // unit is.
        if (qrv::txt::find_str_nocase(TimeUnit::get_unit_name(unit), text) >= 0) {
            return unit;
        }
    }
    return std::nullopt;
}

} // namespace

TimeUnit& TimeUnit::operator=(const TimeUnit& other) {
    // Two separate atomic stores: another thread may briefly see the new unit with the old tempo.
    set_unit(other.get_unit());
    set_tempo(other.get_tempo());
    return *this;
}

const char* TimeUnit::get_unit_name(Unit unit) {
    constexpr std::array names = {"s", "beat", "ms"};
    return names[static_cast<std::size_t>(unit)];
}

double TimeUnit::conv_sec_to_unit(double seconds, Unit unit) const {
    if (unit == Unit::beats) {
        return conv_sec_to_beats(seconds);
    }
    return unit == Unit::milliseconds ? seconds * ms_per_second : seconds;
}

void TimeUnit::print_text(std::span<char> text, double seconds, int max_len) const {
    // Read once, so that the conversion and the choice of format agree even if another thread
    // changes the unit meanwhile.
    const Unit unit = get_unit();
    const double value = conv_sec_to_unit(seconds, unit);
    if (unit == Unit::beats) {
        print_beats(text, value, max_len);
        return;
    }
    qrv::txt::double_to_str_width(text, value, max_len);
}

void TimeUnit::print_beats(std::span<char> text, double beats, int max_len) {
    const double value = beats * beats_bias;
    const double whole = std::floor(value);
    NumberText number{};
    const int whole_len = std::snprintf(number.data(), number.size(), "%.0f", whole);

    // The blank after a whole number and the "/" take a character each.
    const int digits = max_len - (whole >= 1 ? whole_len + 1 : 0) - 1;
    // A fraction needs a digit on each side of the "/". Infinity and NaN must not get past here,
    // since find_fraction() casts to int.
    if (digits < 2 || !std::isfinite(value)) {
        // A cut whole number would read as another value, so one that is not shorter than max_len
        // is left out altogether.
        copy_cut(text, number, whole_len < max_len ? max_len : 0);
        return;
    }

    const auto [numerator, denominator] = find_fraction(value - whole, digits);
    // The fraction was rounded up to 1: 1.999 beats give 2/2 and print as "2". With a numerator of
    // 0, none of the branches runs and the whole number printed above stands.
    if (numerator == denominator) {
        std::snprintf(number.data(), number.size(), "%.0f", whole + 1);
    } else if (numerator > 0 && whole >= 1) {
        std::snprintf(number.data(), number.size(), "%.0f %d/%d", whole, numerator, denominator);
    } else if (numerator > 0) {
        std::snprintf(number.data(), number.size(), "%d/%d", numerator, denominator);
    }
    copy_cut(text, number, max_len);
}

std::optional<double> TimeUnit::parse_text(std::string_view text) const {
    const Unit unit = find_named_unit(text).value_or(get_unit());
    const auto value = unit == Unit::beats ? parse_beats(text) : parse_number(text);
    if (!value || *value < 0) {
        return std::nullopt;
    }
    if (unit == Unit::beats) {
        // At 120 beats per minute, "3/4 beat" is 0.75 * 0.5 = 0.375 seconds.
        return *value * (seconds_per_minute / get_tempo());
    }
    return unit == Unit::milliseconds ? *value * seconds_per_ms : *value;
}

} // namespace mppi
