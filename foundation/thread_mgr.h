#pragma once

#include <cstdint>
#include <string>

namespace qrv::sys {

/// Services for the calling thread.
class ThreadMgr {
public:
    static constexpr int priority_error = -2946;

    /// Below 0 is the lowest priority, 0 normal, above 0 time-critical. Returns 0 or priority_error.
    static int set_priority(int level);
    /// The number of processors that this process may use.
    static int get_nbr_cpu();
    /// Sleeps for whole milliseconds, rounded up.
    static void sleep(double seconds);
    /// Lets another thread that is ready to run go first: for a wait that spins.
    static void yield();
    static std::uint32_t get_cur_thread_id();
    /// Tells an attached debugger the thread's name, given in UTF-8.
    static void set_thread_name(const std::string& name);
};

} // namespace qrv::sys
