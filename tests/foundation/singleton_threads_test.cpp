/*
 * Checks that a singleton whose constructor threw is built anew on the next use, and that two
 * threads then share that one object.
 */
#include "foundation/singleton_base.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>

namespace {

std::atomic<int> attempts = 0;

struct FailsOnce : qrv::util::SingletonBase<FailsOnce> {
    FailsOnce() {
        if (attempt == 1) {
            throw std::runtime_error("first attempt");
        }
    }
    // Initialised before the constructor body runs, which therefore already sees the number of its
    // own attempt.
    int attempt = ++attempts;
};

TEST(SingletonBase, RetriesAfterAFailureAndMakesOneInstanceForTwoThreads) {
    EXPECT_THROW(FailsOnce::use_instance(), std::runtime_error);
    auto other = std::async(std::launch::async, [] { return FailsOnce::use_instance()->attempt; });
    EXPECT_EQ(FailsOnce::use_instance()->attempt, 2);
    EXPECT_EQ(other.get(), 2);
}

} // namespace
