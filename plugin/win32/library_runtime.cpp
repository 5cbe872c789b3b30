#include "plugin/win32/library_runtime.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

// A host may load and free the library many times in one process, so what a load takes its unload must give
// back. Two services that the compiler calls on the library's behalf would keep something for good: the
// storage of thread_local variables (the C++ runtime's record of the exceptions in flight among them), which
// takes one of the process's thread-local slots, of which there are about a thousand, and never frees it; and
// the guard around the first use of a function-local static, which takes system objects and never closes
// them. So the library brings both services itself. The storage gives back its slot and every thread's
// variables at the unload, and takes no lock, since the audio thread may need it when it catches an
// exception. The guard waits with a lock and a condition variable that need no closing.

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

/// One thread's variables. Blocks are never taken out of the list of all blocks, so that it needs no lock: a
/// thread that ends frees its variables and leaves its block to the next new thread, and the unload frees
/// every block.
struct ThreadBlock {
    /// Set before the block joins the list, and never changed.
    ThreadBlock* next = nullptr;
    std::atomic<bool> in_use = true;
    std::size_t size = 0;
    /// By index - 1; each one of its own allocation, null until the thread first uses the variable.
    void** variables = nullptr;
};

std::atomic<ThreadBlock*> blocks = nullptr;
std::atomic<std::uintptr_t> variable_count = 0;
std::atomic<DWORD> block_slot = TLS_OUT_OF_INDEXES;

[[noreturn]] void out_of_memory() {
    // The compiler's own storage does the same: the variable cannot be had, and nothing can be thrown,
    // because throwing needs this storage.
    std::abort();
}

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
    std::uintptr_t known = index.load(std::memory_order_acquire);
    if (known != 0) {
        return known;
    }
    // Where two threads number a variable at once, one number stays unused.
    const std::uintptr_t mine = variable_count.fetch_add(1, std::memory_order_relaxed) + 1;
    return index.compare_exchange_strong(known, mine, std::memory_order_acq_rel) ? mine : known;
}

/// A block that no thread uses, or a new one.
ThreadBlock& claim_block() {
    for (ThreadBlock* block = blocks.load(std::memory_order_acquire); block != nullptr; block = block->next) {
        bool in_use = false;
        if (block->in_use.compare_exchange_strong(in_use, true, std::memory_order_acquire)) {
            return *block;
        }
    }
    void* memory = std::malloc(sizeof(ThreadBlock));
    if (memory == nullptr) {
        out_of_memory();
    }
    auto* block = new (memory) ThreadBlock;
    block->next = blocks.load(std::memory_order_relaxed);
    while (!blocks.compare_exchange_weak(block->next, block, std::memory_order_release,
                                         std::memory_order_relaxed)) {
    }
    return *block;
}

/// The calling thread's block, with room for `index`.
ThreadBlock& use_block(DWORD slot, std::uintptr_t index) {
    auto* block = static_cast<ThreadBlock*>(TlsGetValue(slot));
    if (block == nullptr) {
        block = &claim_block();
        TlsSetValue(slot, block);
    }
    if (block->size < index) {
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
    }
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

void free_variables(ThreadBlock& block) {
    for (std::size_t i = 0; i < block.size; ++i) {
        _aligned_free(block.variables[i]);
        block.variables[i] = nullptr;
    }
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
    if (auto* block = static_cast<ThreadBlock*>(TlsGetValue(slot))) {
        free_variables(*block);
        TlsSetValue(slot, nullptr);
        block->in_use.store(false, std::memory_order_release);
    }
}

} // namespace library_runtime

namespace {

/// Made before every other static object of the library, and so destroyed after all of them, when nothing of
/// the library runs any more.
struct Unload {
    Unload() = default;
    Unload(const Unload&) = delete;
    Unload& operator=(const Unload&) = delete;

    ~Unload() {
        for (ThreadBlock* block = blocks.exchange(nullptr); block != nullptr;) {
            ThreadBlock* next = block->next;
            free_variables(*block);
            std::free(block->variables);
            block->~ThreadBlock();
            std::free(block);
            block = next;
        }
        if (const DWORD slot = block_slot.exchange(TLS_OUT_OF_INDEXES); slot != TLS_OUT_OF_INDEXES) {
            TlsFree(slot);
        }
        __gnu_cxx::__freeres();
    }
};

[[gnu::init_priority(101)]] Unload unload;

} // namespace
