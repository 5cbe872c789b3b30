#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qrv::mem {

/// A queue from any number of threads to one reader, holding up to capacity - 1 elements. Nobody waits or
/// allocates.
///
/// A writer claims slots by moving the write position, fills them, then marks each as filled. The reader
/// stops at a slot that is claimed but not yet marked, and finds it the next time.
template <class T>
class LockFreeRingFifo {
public:
    explicit LockFreeRingFifo(std::size_t capacity) : slots_(capacity) {}

    /// Appends as many as fit, with no other writer's elements in between, and returns their number.
    std::size_t push(std::span<const T> elements) {
        std::uint64_t first = write_.load();
        std::size_t count = 0;
        do {
            count = std::min(elements.size(), room_after(first));
        } while (!write_.compare_exchange_weak(first, first + count));

        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = slot_at(first + i);
            slot.element = elements[i];
            slot.filled.store(true);
        }
        return count;
    }

    bool push(const T& element) { return push(std::span(&element, 1)) == 1; }

    std::optional<T> pop() {
        Slot& slot = slot_at(read_.load());
        if (!slot.filled.exchange(false)) {
            return std::nullopt;
        }
        const T element = slot.element;
        ++read_;
        return element;
    }

    /// For the reader. Counts the claimed slots too.
    std::size_t size() const { return write_.load() - read_.load(); }
    bool empty() const { return read_.load() == write_.load(); }
    bool full() const { return room_after(write_.load()) == 0; }

private:
    struct Slot {
        T element{};
        std::atomic<bool> filled = false;
    };

    Slot& slot_at(std::uint64_t position) { return slots_[position % slots_.size()]; }

    /// Meaningless for a position that has been overtaken, but then the claim fails and is made again.
    std::size_t room_after(std::uint64_t write) const { return slots_.size() - 1 - (write - read_.load()); }

    std::vector<Slot> slots_;
    // Elements since construction: too wide to wrap.
    std::atomic<std::uint64_t> write_ = 0;
    std::atomic<std::uint64_t> read_ = 0;
};

} // namespace qrv::mem
