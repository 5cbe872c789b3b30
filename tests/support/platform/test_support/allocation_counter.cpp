/*
 * Counts heap allocations per thread through the sanitizer's malloc hook; each counter reports the
 * growth since its construction.
 */
#include "tests/support/allocation_counter.h"

#include <sanitizer/allocator_interface.h>

namespace test {
namespace {

// Read a counter on the thread that made it, as other threads have totals of their own.
thread_local std::size_t total_count = 0;
thread_local std::size_t total_bytes = 0;

void on_malloc(const volatile void*, std::size_t size) {
    ++total_count;
    total_bytes += size;
}

// Frees are ignored, so the totals never shrink.
void on_free(const volatile void*) {}

[[maybe_unused]] const int hooks = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free);

} // namespace

AllocationCounter::AllocationCounter() : count_at_start_(total_count), bytes_at_start_(total_bytes) {}

std::size_t AllocationCounter::count() const {
    return total_count - count_at_start_;
}

std::size_t AllocationCounter::bytes() const {
    return total_bytes - bytes_at_start_;
}

} // namespace test
