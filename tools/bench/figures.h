#pragma once

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string>

namespace bench {

/// The shortest time that a piece of work has taken. Whatever else the machine does only ever adds time, so
/// the best of many short runs is the steadiest figure.
class BestTime {
public:
    template <class Work>
    void run(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        seconds_ = std::min(seconds_, taken.count());
    }

    double seconds() const { return seconds_; }

private:
    double seconds_ = std::numeric_limits<double>::infinity();
};

void print_heading(const std::string& heading);

/// One line of the report. `aim` is the most that the value should be.
void print_figure(const std::string& what, double value, const std::string& unit,
                  std::optional<double> aim = std::nullopt);

} // namespace bench
