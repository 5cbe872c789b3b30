#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace mppi {

/// A system thread of the lowest priority that repeats one pass. It owns its pass and keeps the library
/// loaded for as long as it runs, so it can safely be left to end by itself.
class PeriodicThread {
public:
    /// Null when the system refuses. `pass` must not throw.
    static std::unique_ptr<PeriodicThread> start(std::function<void()> pass, std::chrono::milliseconds pause);

    /// Does not wait: call finish() first.
    virtual ~PeriodicThread() = default;

    /// Asks the thread to end after the pass that is under way. Returns whether it did within `patience`.
    virtual bool finish(std::chrono::milliseconds patience) = 0;
};

} // namespace mppi
