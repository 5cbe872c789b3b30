#pragma once

#include "framework/params/time_unit.h"

#include <optional>
#include <span>
#include <vector>

namespace mppi {

class ListenerBase;

/// Places times on a pot whose scale is logarithmic from a table's first entry to its last.
struct TimeNotchListenerNaturalizerDefault {
    /// From 0 to 1; always 0 when the table does not start above 0.
    static double conv_value_to_pos(std::span<const double> table, double value);
};

/// The notches of a time parameter's pot, which it has while times are counted in beats.
class TimeNotches {
public:
    using Naturalizer = double (*)(std::span<const double> table, double value);

    /// `beats` ascends, and is not copied.
    explicit TimeNotches(std::span<const double> beats,
                         Naturalizer naturalizer = TimeNotchListenerNaturalizerDefault::conv_value_to_pos);

    /// Computes the positions from the table, as the constructor does.
    void build_positions();
    std::span<const double> get_positions() const { return positions_; }
    double conv_value_to_pos(double beats) const { return naturalizer_(beats_, beats); }

    /// Gives the listener's control its notches or takes them away, and refreshes it when its value reads
    /// differently now. Returns whether the unit has changed, which it has at the first call.
    bool follow(const TimeUnit& time_unit, ListenerBase& listener);

private:
    std::span<const double> beats_;
    Naturalizer naturalizer_;
    std::vector<double> positions_;
    std::optional<TimeUnit::Unit> last_unit_;
    std::optional<double> last_tempo_;
};

} // namespace mppi
