#pragma once

#include <cstdint>
#include <iterator>

#include <windows.h>

// What a process holds, to see what a library leaves behind.
namespace test {

/// The thread-local slot that the process would hand out next.
inline DWORD next_free_slot() {
    const DWORD slot = TlsAlloc();
    TlsFree(slot);
    return slot;
}

/// The bytes allocated in all of the process's heaps, to the byte, and so those of the C runtime's malloc
/// too.
inline std::int64_t heap_bytes_in_use() {
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(static_cast<DWORD>(std::size(heaps)), heaps);
    std::int64_t total = 0;
    for (DWORD i = 0; i < count && i < std::size(heaps); ++i) {
        HeapLock(heaps[i]);
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry)) {
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) {
                total += entry.cbData;
            }
        }
        HeapUnlock(heaps[i]);
    }
    return total;
}

} // namespace test
