#pragma once

#include <cstddef>

namespace test {

/// Counts the heap allocations that the constructing thread makes while it lives. Native builds only.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t count() const;
    std::size_t bytes() const;

private:
    std::size_t count_at_start_;
    std::size_t bytes_at_start_;
};

} // namespace test
