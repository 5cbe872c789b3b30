#pragma once

#include "framework/priority.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace mppi {

/// Decides who may write one parameter. Any thread; never waits. Times are seconds of sys::get_time_s().
class ParamPriority {
public:
    /// How long a writer keeps lower priorities out after its last write.
    static constexpr std::int64_t hold_ms = 500;

    bool test(double now, Priority priority) const;
    /// When test() passes, records the write.
    bool take(double now, Priority priority);
    /// Does nothing unless `priority` is the holder's.
    void release(Priority priority);

private:
    /// The last accepted write. One word, so that its time and its priority change together.
    struct Write {
        std::int64_t time_ms : 56;
        std::uint64_t rank : 8;

        Priority priority() const { return static_cast<Priority>(rank); }
        bool yields_to(const Write& next) const;
    };
    static_assert(std::atomic<Write>::is_always_lock_free);

    static Write make_write(double now, Priority priority);

    std::atomic<Write> last_ = Write{};
};

/// One record for each of the DSP's parameters.
class ParamPriorityList {
public:
    explicit ParamPriorityList(int nbr_params = 0) : records_(nbr_params) {}

    /// Starts over with free records. Not while other threads use the list.
    void resize(int nbr_params) { records_ = std::vector<ParamPriority>(nbr_params); }
    int size() const { return static_cast<int>(records_.size()); }

    ParamPriority& operator[](int index) { return records_[index]; }
    const ParamPriority& operator[](int index) const { return records_[index]; }

private:
    std::vector<ParamPriority> records_;
};

} // namespace mppi
