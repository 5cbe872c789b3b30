#include "plugin/win32/library_runtime.h"
#include "tests/plugin/win32/probe_library/probe_library.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

// The library's own storage of thread_local variables and guard of function-local statics. This program is
// linked with them too, so everything in it, GoogleTest and the C++ runtime's exceptions included, runs on
// them.
namespace {

constexpr int nbr_threads = 8;

/// Runs `work` on that many threads at once, each given its number, and returns when all have ended.
template <class Work>
void on_threads_at_once(Work work) {
    std::atomic<int> waiting = nbr_threads;
    std::vector<std::thread> threads;
    for (int number = 0; number < nbr_threads; ++number) {
        threads.emplace_back([&, number] {
            --waiting;
            while (waiting > 0) {
                SwitchToThread();
            }
            work(number);
            library_runtime::end_thread();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

thread_local int counted = 7;
alignas(64) thread_local std::array<std::uint8_t, 64> aligned{};

/// Read at run time: the compiler takes a variable declared aligned for aligned, and would fold a test of it.
bool is_aligned_to_64(const void* address) {
    volatile std::uintptr_t seen = reinterpret_cast<std::uintptr_t>(address);
    return seen % 64 == 0;
}

TEST(LibraryRuntime, EachThreadHasItsOwnThreadLocalsFromTheirFirstValue) {
    counted = 100;
    std::array<int, nbr_threads> seen{};
    std::array<bool, nbr_threads> is_aligned{};
    on_threads_at_once([&](int number) {
        seen[number] = counted;
        counted += number;
        is_aligned[number] = is_aligned_to_64(aligned.data());
    });
    EXPECT_EQ(seen, (std::array<int, nbr_threads>{7, 7, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(is_aligned, (std::array<bool, nbr_threads>{true, true, true, true, true, true, true, true}));
    EXPECT_EQ(counted, 100);
}

TEST(LibraryRuntime, AThreadAfterOneThatEndedStartsFromTheFirstValuesToo) {
    // One after the other, so that each takes over what the one before it gave back.
    std::vector<int> seen;
    for (int thread = 0; thread < 3; ++thread) {
        std::thread([&] {
            seen.push_back(counted);
            seen.push_back(aligned[63]);
            counted = 99;
            aligned.fill(0xEE);
            library_runtime::end_thread();
        }).join();
    }
    EXPECT_EQ(seen, (std::vector<int>{7, 0, 7, 0, 7, 0}));
}

TEST(LibraryRuntime, ExceptionsOfManyThreadsAtOnceAreCaughtWhereTheyWereThrown) {
    std::array<int, nbr_threads> caught{};
    on_threads_at_once([&](int number) {
        for (int i = 0; i < 1000; ++i) {
            caught[number] += probe::throw_and_catch(number) ? 1 : 0;
        }
    });
    EXPECT_EQ(caught, (std::array<int, nbr_threads>{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}));
}

struct SlowToMake {
    static inline std::atomic<int> made = 0;
    SlowToMake() {
        ++made;
        Sleep(20);
    }
};

const SlowToMake& slow_static() {
    static const SlowToMake instance;
    return instance;
}

TEST(LibraryRuntime, AStaticThatThreadsRaceForIsMadeOnceAndEveryoneWaitsForIt) {
    std::array<const SlowToMake*, nbr_threads> seen{};
    on_threads_at_once([&](int number) { seen[number] = &slow_static(); });
    EXPECT_EQ(SlowToMake::made, 1);
    for (const SlowToMake* address : seen) {
        EXPECT_EQ(address, &slow_static());
    }
}

int flaky_static(int& attempts) {
    static const int value = [&] {
        if (++attempts == 1) {
            throw std::runtime_error("not yet");
        }
        return 42;
    }();
    return value;
}

TEST(LibraryRuntime, AStaticWhoseMakingThrowsIsMadeAgainByTheNextUse) {
    int attempts = 0;
    EXPECT_THROW(flaky_static(attempts), std::runtime_error);
    EXPECT_EQ(flaky_static(attempts), 42);
    EXPECT_EQ(flaky_static(attempts), 42);
    EXPECT_EQ(attempts, 2);
}

TEST(LibraryRuntime, ReadingAThreadLocalKeepsTheLastSystemError) {
    std::array<DWORD, nbr_threads> errors{};
    on_threads_at_once([&](int number) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        counted += number; // The first use of the thread's block.
        errors[number] = GetLastError();
    });
    for (const DWORD error : errors) {
        EXPECT_EQ(error, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    }
}

} // namespace
