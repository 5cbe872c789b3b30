/*
 * Runs callbacks on a periodic thread and checks its priority, its pause and its end. Promises
 * carry news from the passes to the test, so that no sleep has to guess how long a pass takes.
 */
#include "framework/periodic_thread.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <future>

namespace {

using namespace std::chrono_literals;

TEST(PeriodicThread, RepeatsAtTheLowestPriority) {
    std::promise<int> priority_in_third_pass;
    const auto thread = mppi::PeriodicThread::start(
        [&, passes = 0]() mutable {
            // A promise can be set once, and passes may go on after the third.
            if (++passes == 3) {
                priority_in_third_pass.set_value(GetThreadPriority(GetCurrentThread()));
            }
        },
        1ms);
    ASSERT_TRUE(thread);
    EXPECT_EQ(priority_in_third_pass.get_future().get(), THREAD_PRIORITY_LOWEST);
    EXPECT_TRUE(thread->finish(1min));
}

TEST(PeriodicThread, FinishingCutsThePauseShort) {
    const auto thread = mppi::PeriodicThread::start([] {}, 1h);
    ASSERT_TRUE(thread);
    EXPECT_TRUE(thread->finish(1min));
}

TEST(PeriodicThread, StuckPassOutlivesItsOwnerAndThenEndsByItself) {
    std::promise<void> unstuck;
    std::promise<void> pass_lives;
    const auto pass_gone = pass_lives.get_future();
    std::atomic<int> passes = 0;
    // The lambda holds pass_lives without ever setting it, in a shared_ptr that keeps the lambda
    // copyable. When the lambda is destroyed the promise breaks, and that makes pass_gone ready.
    auto thread = mppi::PeriodicThread::start(
        [&passes, stuck = unstuck.get_future().share(),
         token = std::make_shared<std::promise<void>>(std::move(pass_lives))] {
            ++passes;
            stuck.wait();
        },
        1ms);
    ASSERT_TRUE(thread);
    EXPECT_FALSE(thread->finish(10ms));
    thread.reset();

    unstuck.set_value();
    // wait() accepts a broken promise, where get() would throw. It also keeps passes alive until
    // the lambda that refers to it has gone.
    pass_gone.wait();
    EXPECT_EQ(passes, 1);
}

} // namespace
