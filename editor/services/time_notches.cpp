/*
 * Turns a table of beat values into pot positions once, at construction, and then follows the time
 * unit. follow() compares unit and tempo with those of its last call, sets or clears the pot's
 * notches when the unit changes, and refreshes the listener when its text would read differently.
 */
#include "editor/services/time_notches.h"

#include "editor/services/listener_base.h"
#include "gui_toolkit/controls/pot_interface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mppi {

double TimeNotchListenerNaturalizerDefault::conv_value_to_pos(std::span<const double> table, double value) {
    if (table.empty() || table.front() <= 0 || value <= table.front()) {
        return 0;
    }
    // Values beyond the table's end stay at 1. With a table from 0.25 to 4, the value 1 gives log
    // 4 / log 16 = 0.5.
    return std::min(std::log(value / table.front()) / std::log(table.back() / table.front()), 1.0);
}

TimeNotches::TimeNotches(std::span<const double> beats, Naturalizer naturalizer)
    : beats_(beats), naturalizer_(naturalizer), positions_(beats.size()) {
    build_positions();
}

void TimeNotches::build_positions() {
    std::ranges::transform(beats_, positions_.begin(),
                           [this](double beats) { return conv_value_to_pos(beats); });
}

bool TimeNotches::follow(const TimeUnit& time_unit, ListenerBase& listener) {
    const TimeUnit::Unit unit = time_unit.get_unit();
    const double tempo = time_unit.get_tempo();
    const bool in_beats = unit == TimeUnit::Unit::beats;
    // last_unit_ starts empty, which equals no unit, so the first call counts as a change.
    const bool new_unit = std::exchange(last_unit_, unit) != unit;
    const bool new_tempo = std::exchange(last_tempo_, tempo) != tempo;

    // Only new notches end a gesture: a host that ramps its tempo must not tear the pot from the user's hand.
    if (new_unit) {
        listener.get_control()->cancel();
        if (auto* pot = dynamic_cast<pengui::PotInterface*>(listener.get_control())) {
            if (in_beats) {
                pot->set_notches(positions_);
            } else {
                pot->clear_notches();
            }
        }
    }
    // A value in beats reads the same at any tempo.
    if (new_unit || (new_tempo && !in_beats)) {
        listener.refresh();
    }
    return new_unit;
}

} // namespace mppi
