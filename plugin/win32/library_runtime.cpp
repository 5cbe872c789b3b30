#include "plugin/win32/library_runtime.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

// A host may load and free the library many times in one process, so what a load takes its unload must give
// back. Two services that the compiler calls on the library's behalf would keep something for good: the
// storage of thread_local variables (the C++ runtime's record of the exceptions in flight among them), which
// takes a thread-local slot of the process and never frees it, and the guard around the first use of a
// function-local static, which takes a system lock and never closes it. The process has only about a thousand
// slots. So the library brings both services itself: the storage gives back its slot and every thread's block
// at the unload, and the guard uses only a lock and a condition that need no closing.

namespace {

// ---- Storage of thread_local variables -------------------------------------------------------------------

/// The compiler's record of one thread_local variable; its layout is fixed by the compiler.
struct ThreadLocalVariable {
    std::size_t size;
    std::size_t align;
    /// From 1 once the variable has a place in every thread's block; 0 before.
    std::uintptr_t index;
    /// The variable's first bytes, or null for zeros.
    const void* initial;
};

/// One thread's variables. The blocks of all threads form a list, so that the unload can free them.
struct ThreadBlock {
    ThreadBlock* previous;
    ThreadBlock* next;
    std::size_t size;
    /// By index - 1; each one of its own allocation, null until the thread first uses the variable.
    void** variables;
};

/// Guards the list of blocks and the numbering of variables; held only for a few instructions.
SRWLOCK blocks_lock = SRWLOCK_INIT;
ThreadBlock* blocks = nullptr;
std::uintptr_t variable_count = 0;
std::atomic<DWORD> block_slot = TLS_OUT_OF_INDEXES;

[[noreturn]] void out_of_memory() {
    // The compiler's own storage does the same: the variable cannot be had, and nothing can be thrown,
    // because throwing needs this storage.
    std::abort();
}

class BlockLock {
public:
    BlockLock() { AcquireSRWLockExclusive(&blocks_lock); }
    ~BlockLock() { ReleaseSRWLockExclusive(&blocks_lock); }

    BlockLock(const BlockLock&) = delete;
    BlockLock& operator=(const BlockLock&) = delete;
};

DWORD use_slot() {
    DWORD slot = block_slot.load(std::memory_order_acquire);
    if (slot != TLS_OUT_OF_INDEXES) {
        return slot;
    }
    const DWORD mine = TlsAlloc();
    if (mine == TLS_OUT_OF_INDEXES) {
        out_of_memory();
    }
    if (block_slot.compare_exchange_strong(slot, mine, std::memory_order_acq_rel)) {
        return mine;
    }
    TlsFree(mine); // Another thread was first.
    return slot;
}

std::uintptr_t use_index(ThreadLocalVariable& variable) {
    std::atomic_ref index(variable.index);
    if (const std::uintptr_t known = index.load(std::memory_order_acquire); known != 0) {
        return known;
    }
    const BlockLock lock;
    if (index.load(std::memory_order_relaxed) == 0) {
        index.store(++variable_count, std::memory_order_release);
    }
    return index.load(std::memory_order_relaxed);
}

/// The calling thread's block, with room for `index`.
ThreadBlock& use_block(DWORD slot, std::uintptr_t index) {
    auto* block = static_cast<ThreadBlock*>(TlsGetValue(slot));
    if (block != nullptr && block->size >= index) {
        return *block;
    }
    if (block == nullptr) {
        block = static_cast<ThreadBlock*>(std::calloc(1, sizeof(ThreadBlock)));
        if (block == nullptr) {
            out_of_memory();
        }
        const BlockLock lock;
        block->next = blocks;
        if (blocks != nullptr) {
            blocks->previous = block;
        }
        blocks = block;
    }
    // Room for the variables numbered so far, and some more, so that the block seldom grows again.
    constexpr std::uintptr_t spare = 16;
    const std::size_t size = index + spare;
    auto* variables = static_cast<void**>(std::realloc(block->variables, size * sizeof(void*)));
    if (variables == nullptr) {
        out_of_memory();
    }
    std::memset(variables + block->size, 0, (size - block->size) * sizeof(void*));
    block->variables = variables;
    block->size = size;
    TlsSetValue(slot, block);
    return *block;
}

void* make_variable(const ThreadLocalVariable& variable) {
    const std::size_t align = variable.align > sizeof(void*) ? variable.align : sizeof(void*);
    void* address = _aligned_malloc(variable.size, align);
    if (address == nullptr) {
        out_of_memory();
    }
    if (variable.initial != nullptr) {
        std::memcpy(address, variable.initial, variable.size);
    } else {
        std::memset(address, 0, variable.size);
    }
    return address;
}

void free_block(ThreadBlock* block) {
    for (std::size_t i = 0; i < block->size; ++i) {
        _aligned_free(block->variables[i]);
    }
    std::free(block->variables);
    std::free(block);
}

// ---- Guard of function-local statics ---------------------------------------------------------------------

/// The compiler's type of a guard.
using GuardWord = long long;

SRWLOCK guard_lock = SRWLOCK_INIT;
CONDITION_VARIABLE guard_changed = CONDITION_VARIABLE_INIT;

/// The compiler's code reads the first byte of a guard, without a lock, to see whether the static is made.
/// The second byte, read and written only under guard_lock, says that a thread is making it.
struct Guard {
    explicit Guard(GuardWord* guard) : bytes(reinterpret_cast<unsigned char*>(guard)) {}

    std::atomic_ref<unsigned char> made() const { return std::atomic_ref(bytes[0]); }
    unsigned char& in_making() const { return bytes[1]; }

    unsigned char* bytes;
};

/// Ends a making, in success or failure, and wakes the threads that wait for it.
void end_making(Guard guard, bool made) {
    AcquireSRWLockExclusive(&guard_lock);
    guard.in_making() = 0;
    if (made) {
        guard.made().store(1, std::memory_order_release);
    }
    ReleaseSRWLockExclusive(&guard_lock);
    WakeAllConditionVariable(&guard_changed);
}

} // namespace

// The names and signatures below are the compiler's; it calls them.
// NOLINTBEGIN(readability-identifier-naming,bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

extern "C" void* __emutls_get_address(ThreadLocalVariable* variable) {
    // A thread_local is often read right after a system call whose error the caller has yet to read.
    const DWORD error = GetLastError();
    const std::uintptr_t index = use_index(*variable);
    ThreadBlock& block = use_block(use_slot(), index);
    void*& address = block.variables[index - 1];
    if (address == nullptr) {
        address = make_variable(*variable);
    }
    SetLastError(error);
    return address;
}

/// For a variable that several files declare: the largest size and alignment count.
extern "C" void __emutls_register_common(ThreadLocalVariable* variable, std::size_t size, std::size_t align,
                                         const void* initial) {
    if (variable->size < size) {
        variable->size = size;
        variable->initial = nullptr;
    }
    if (variable->align < align) {
        variable->align = align;
    }
    if (initial != nullptr && size == variable->size) {
        variable->initial = initial;
    }
}

/// 1: the caller makes the static and then calls release, or abort if making it throws. 0: it is made.
extern "C" int __cxa_guard_acquire(GuardWord* guard_word) {
    const Guard guard(guard_word);
    AcquireSRWLockExclusive(&guard_lock);
    while (guard.made().load(std::memory_order_acquire) == 0 && guard.in_making() != 0) {
        SleepConditionVariableSRW(&guard_changed, &guard_lock, INFINITE, 0);
    }
    const bool to_make = guard.made().load(std::memory_order_relaxed) == 0;
    if (to_make) {
        guard.in_making() = 1;
    }
    ReleaseSRWLockExclusive(&guard_lock);
    return to_make ? 1 : 0;
}

extern "C" void __cxa_guard_release(GuardWord* guard_word) {
    end_making(Guard(guard_word), true);
}

extern "C" void __cxa_guard_abort(GuardWord* guard_word) {
    end_making(Guard(guard_word), false);
}

// NOLINTEND(readability-identifier-naming,bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

namespace __gnu_cxx {
/// Frees the C++ runtime's reserve for exceptions thrown while memory runs out.
void __freeres() noexcept; // NOLINT(readability-identifier-naming,bugprone-reserved-identifier)
} // namespace __gnu_cxx

namespace library_runtime {

void end_thread() {
    const DWORD slot = block_slot.load(std::memory_order_acquire);
    if (slot == TLS_OUT_OF_INDEXES) {
        return;
    }
    auto* block = static_cast<ThreadBlock*>(TlsGetValue(slot));
    if (block == nullptr) {
        return;
    }
    {
        const BlockLock lock;
        (block->previous != nullptr ? block->previous->next : blocks) = block->next;
        if (block->next != nullptr) {
            block->next->previous = block->previous;
        }
    }
    TlsSetValue(slot, nullptr);
    free_block(block);
}

} // namespace library_runtime

namespace {

/// Made before every other static object of the library, and so destroyed after all of them, when nothing of
/// the library runs any more: no lock is taken, since a thread that the system ended may have held one.
struct Unload {
    Unload() = default;
    Unload(const Unload&) = delete;
    Unload& operator=(const Unload&) = delete;

    ~Unload() {
        while (ThreadBlock* block = blocks) {
            blocks = block->next;
            free_block(block);
        }
        if (const DWORD slot = block_slot.exchange(TLS_OUT_OF_INDEXES); slot != TLS_OUT_OF_INDEXES) {
            TlsFree(slot);
        }
        __gnu_cxx::__freeres();
    }
};

[[gnu::init_priority(101)]] Unload unload;

} // namespace
