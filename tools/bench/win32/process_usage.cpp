/*
 * Asks Windows for the calling process's resident memory and consumed processor time, throwing
 * std::runtime_error when a query fails.
 */
#include "tools/bench/process_usage.h"

#include <windows.h>

#include <psapi.h>

#include <bit>
#include <stdexcept>

namespace bench {

std::size_t get_resident_memory() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) == 0) {
        throw std::runtime_error("cannot read the memory in use");
    }
    return counters.WorkingSetSize;
}

double get_cpu_seconds() {
    FILETIME created;
    FILETIME ended;
    FILETIME kernel;
    FILETIME user;
    if (GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user) == 0) {
        throw std::runtime_error("cannot read the processor time");
    }
    // A FILETIME counts steps of 100 ns, so 10,000,000 ticks make one second.
    constexpr double seconds_per_tick = 1e-7;
    // Kernel and user time add up over all threads, so the sum can outgrow the elapsed time.
    return static_cast<double>(std::bit_cast<ULONGLONG>(kernel) + std::bit_cast<ULONGLONG>(user)) *
           seconds_per_tick;
}

} // namespace bench
