/*
 * Checks the ring first on one thread, for capacity and order, then with three writers and one
 * reader. A full or empty ring makes push or pop fail at once, so the threads yield and try again.
 */
#include "foundation/lock_free_ring_fifo.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace {

using qrv::mem::LockFreeRingFifo;

TEST(LockFreeRingFifo, TakesWhatFitsAndKeepsTheOrderAcrossItsEnd) {
    LockFreeRingFifo<int> ring(4);
    EXPECT_TRUE(ring.empty());
    EXPECT_EQ(ring.push(std::array{1, 2}), 2U);
    EXPECT_EQ(ring.pop(), 1);
    // Two of the four places are taken, so 3 and 4 fit, 5 is left out and the result is 2.
    EXPECT_EQ(ring.push(std::array{3, 4, 5}), 2U);
    EXPECT_TRUE(ring.full());
    EXPECT_FALSE(ring.push(6));

    EXPECT_EQ(ring.pop(), 2);
    EXPECT_TRUE(ring.push(7));
    for (const int expected : {3, 4, 7}) {
        EXPECT_EQ(ring.pop(), expected);
    }
    EXPECT_EQ(ring.pop(), std::nullopt);
}

TEST(LockFreeRingFifo, SeveralWritersLoseNothingAndKeepTheirOrder) {
    struct Item {
        int writer = 0;
        int serial = 0;
    };
    constexpr int nbr_writers = 3;
    constexpr int nbr_each = 3000;
    LockFreeRingFifo<Item> ring(64);

    std::array<std::jthread, nbr_writers> writers;
    for (int writer = 0; writer < nbr_writers; ++writer) {
        writers[writer] = std::jthread([&ring, writer] {
            for (int serial = 0; serial < nbr_each; ++serial) {
                while (!ring.push(Item{writer, serial})) {
                    std::this_thread::yield();
                }
            }
        });
    }

    // Items of different writers may mix freely, but those of one writer must arrive as 0, 1, 2
    // and so on, so a lost, doubled or swapped item breaks the count.
    std::array<int, nbr_writers> next{};
    for (int received = 0; received < nbr_writers * nbr_each;) {
        if (const auto item = ring.pop()) {
            EXPECT_EQ(item->serial, next[item->writer]++);
            ++received;
        } else {
            std::this_thread::yield();
        }
    }
    EXPECT_TRUE(ring.empty());
}

} // namespace
