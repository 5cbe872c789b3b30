#pragma once

#include "foundation/mutex.h"

#include <array>
#include <atomic>

namespace basic {

/// Hands the latest value over to one reader, which never waits. The reader owns one of the two slots and the
/// writers the other; take() swaps them.
template <class T>
class LockFreeBuffer {
public:
    /// `initial` counts as handed over.
    explicit LockFreeBuffer(const T& initial) : slots_{initial, initial} {}

    /// Replaces a value that the reader has not taken yet. Writers wait for each other: not for the audio
    /// thread.
    void write(const T& value) {
        const qrv::sys::CritSec lock(writers_);
        // Withdrawing the offer keeps the reader from swapping while the slot is half written.
        const unsigned read_slot = state_.fetch_and(~offered) & read_slot_mask;
        slots_[1 - read_slot] = value;
        state_.fetch_or(offered);
    }

    /// Reader only. When a new value is waiting, makes it the one that read() gives and returns true.
    bool take() {
        unsigned state = state_.load();
        return (state & offered) != 0 && state_.compare_exchange_strong(state, 1 - (state & read_slot_mask));
    }

    /// Reader only. The value stays as it is until the next take().
    const T& read() const { return slots_[state_.load() & read_slot_mask]; }

private:
    static constexpr unsigned read_slot_mask = 1;
    static constexpr unsigned offered = 2;

    std::array<T, 2> slots_;
    std::atomic<unsigned> state_ = offered;
    qrv::sys::Mutex writers_;
};

} // namespace basic
