#include "foundation/thread_mgr.h"

#include "foundation/win32/conv_string.h"
#include "foundation/win32/last_error.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <windows.h>

namespace qrv::sys {
namespace {

/// Debuggers watch for this exception and read a ThreadNameRecord from its arguments.
constexpr DWORD thread_name_exception = 0x406D1388;

struct ThreadNameRecord {
    static constexpr DWORD calling_thread = 0xFFFFFFFF;

    DWORD type = 0x1000;
    const char* name = nullptr;
    DWORD thread_id = calling_thread;
    DWORD flags = 0;
};

LONG CALLBACK ignore_thread_name(EXCEPTION_POINTERS* exception) {
    return exception->ExceptionRecord->ExceptionCode == thread_name_exception ? EXCEPTION_CONTINUE_EXECUTION
                                                                              : EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

int ThreadMgr::set_priority(int level) {
    const int priority = level < 0    ? THREAD_PRIORITY_LOWEST
                         : level == 0 ? THREAD_PRIORITY_NORMAL
                                      : THREAD_PRIORITY_TIME_CRITICAL;
    HANDLE thread = GetCurrentThread();
    if (SetThreadPriority(thread, priority)) {
        return 0;
    }
    log_last_error(QRV_LOG_SITE,
                   "set_priority(): failed on handle 0x%1X%. Returned Windows error code 0x%2rm8w0X%.",
                   reinterpret_cast<std::uintptr_t>(thread));
    return priority_error;
}

int ThreadMgr::get_nbr_cpu() {
    DWORD_PTR process_mask = 0;
    DWORD_PTR system_mask = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process_mask, &system_mask)) {
        return 1;
    }
    // Both are 0 for a process that spans several processor groups.
    constexpr int group_size = 64;
    return process_mask == 0 && system_mask == 0 ? group_size : std::max(std::popcount(process_mask), 1);
}

void ThreadMgr::sleep(double seconds) {
    Sleep(static_cast<DWORD>(std::ceil(seconds * 1000)));
}

void ThreadMgr::yield() {
    SwitchToThread();
}

std::uint32_t ThreadMgr::get_cur_thread_id() {
    return GetCurrentThreadId();
}

void ThreadMgr::set_thread_name(const std::string& name) {
    std::string native_name;
    ConvString_conv_utf8_to_native(native_name, name.c_str(), true);
    const ThreadNameRecord record{.name = native_name.c_str()};

    if (void* handler = AddVectoredExceptionHandler(1, ignore_thread_name)) {
        RaiseException(thread_name_exception, 0, sizeof record / sizeof(ULONG_PTR),
                       reinterpret_cast<const ULONG_PTR*>(&record));
        RemoveVectoredExceptionHandler(handler);
    }
}

} // namespace qrv::sys
