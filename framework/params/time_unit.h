#pragma once

#include <atomic>
#include <optional>
#include <span>
#include <string_view>

namespace mppi {

/// The tempo, and the unit in which times are shown and typed.
///
/// Any thread may read or set either. Assignment sets both, so a thread that owns only one of them uses
/// that one's setter: a copy's tempo may be out of date by the time it is written back.
class TimeUnit {
public:
    enum class Unit { seconds = 0, beats = 1, milliseconds = 2 };

    TimeUnit() = default;
    TimeUnit(const TimeUnit& other) : unit_(other.get_unit()), tempo_(other.get_tempo()) {}
    TimeUnit& operator=(const TimeUnit& other);

    Unit get_unit() const { return unit_; }
    void set_unit(Unit unit) { unit_ = unit; }
    const char* get_unit_name() const { return get_unit_name(get_unit()); }
    static const char* get_unit_name(Unit unit);

    /// In beats per minute.
    double get_tempo() const { return tempo_; }
    void set_tempo(double tempo) { tempo_ = tempo; }

    double conv_sec_to_beats(double seconds) const { return seconds * get_tempo() / seconds_per_minute; }
    double conv_beats_to_sec(double beats) const { return beats * seconds_per_minute / get_tempo(); }
    double conv_sec_to_unit(double seconds) const { return conv_sec_to_unit(seconds, get_unit()); }

    /// Prints a time in the current unit, without the unit's name, in at most `max_len` characters.
    void print_text(std::span<char> text, double seconds, int max_len) const;
    /// Prints beats as a whole number and the nearest fraction that fits, such as "1 1/2".
    static void print_beats(std::span<char> text, double beats, int max_len);

    /// Seconds, from a text in the unit that it names or else in the current one. Beats may be a fraction.
    /// Nothing when the text is not understood or the time is negative.
    std::optional<double> parse_text(std::string_view text) const;

private:
    static constexpr double seconds_per_minute = 60;

    double conv_sec_to_unit(double seconds, Unit unit) const;

    std::atomic<Unit> unit_ = Unit::milliseconds;
    std::atomic<double> tempo_ = 120;
};

} // namespace mppi
