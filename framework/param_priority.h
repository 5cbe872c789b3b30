#pragma once

#include "framework/priority.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace mppi {

/// Decides who may write one parameter. Any thread; never waits. Times are seconds of sys::get_time_s().
class ParamPriority {
public:
    /// How long a writer keeps lower priorities out after its last write.
    static constexpr std::int64_t hold_ms = 500;
    /// Changes with every write that the record accepts, so that a writer can tell whether another one has
    /// written since its own write. It wraps around.
    using Stamp = std::uint16_t;

    bool test(double now, Priority priority, Writer writer = Writer::other) const;
    /// When test() passes, records the write.
    bool take(double now, Priority priority, Writer writer = Writer::other);
    /// Does nothing unless `priority` is the holder's.
    void release(Priority priority);

    /// Records a write of `priority` whoever holds the record, and returns its stamp. It holds until it is
    /// let go, however long ago it was.
    Stamp claim(double now, Priority priority);
    /// The same, but only when no other write has come since the one that returned `since`.
    std::optional<Stamp> take_again(double now, Priority priority, Stamp since);
    /// Frees the record when its last write is still the one that returned `stamp`.
    void let_go(Stamp stamp);

private:
    /// The last accepted write. One word, so that its parts change together.
    struct Write {
        std::int64_t time_ms : 39;
        /// Held until released: time does not free it.
        std::uint64_t lasting : 1;
        std::uint64_t rank : 8;
        std::uint64_t stamp : 16;

        Priority priority() const { return static_cast<Priority>(rank); }
        bool yields_to(const Write& next, Writer writer) const;
    };
    static_assert(sizeof(Write) == sizeof(std::uint64_t) && std::atomic<Write>::is_always_lock_free);

    /// The write that follows `last`.
    static Write make_write(double now, Priority priority, const Write& last, bool lasting = false);
    /// No write at all, which keeps the stamp of the last one.
    static Write make_free(const Write& last) {
        return {.time_ms = 0, .lasting = 0, .rank = 0, .stamp = last.stamp};
    }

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
