#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace qrv::mem {

/// A queue from one producer thread to one consumer thread. One slot stays free, so it holds `Slots` - 1
/// items.
template <class T, std::size_t Slots>
class LockFreeRingFifo {
public:
    /// Producer. Returns false, and stores nothing, when the queue is full.
    bool push(const T& item) {
        const std::size_t write = write_.load(std::memory_order_relaxed);
        if (next(write) == read_.load(std::memory_order_acquire)) {
            return false;
        }
        slots_[write] = item;
        write_.store(next(write), std::memory_order_release);
        return true;
    }

    /// Consumer. The oldest item, valid until pop(); null when there is none.
    const T* front() const {
        const std::size_t read = read_.load(std::memory_order_relaxed);
        return read == write_.load(std::memory_order_acquire) ? nullptr : &slots_[read];
    }

    /// Consumer. Drops the item that front() gave.
    void pop() { read_.store(next(read_.load(std::memory_order_relaxed)), std::memory_order_release); }

private:
    static std::size_t next(std::size_t index) { return (index + 1) % Slots; }

    std::array<T, Slots> slots_{};
    std::atomic<std::size_t> write_ = 0;
    std::atomic<std::size_t> read_ = 0;
};

} // namespace qrv::mem
