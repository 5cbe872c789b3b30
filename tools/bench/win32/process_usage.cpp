#include "tools/bench/process_usage.h"

#include <windows.h>

#include <psapi.h>

#include <stdexcept>

namespace bench {

std::size_t get_resident_memory() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) == 0) {
        throw std::runtime_error("cannot read the memory in use");
    }
    return counters.WorkingSetSize;
}

} // namespace bench
