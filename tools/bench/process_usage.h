#pragma once

#include <cstddef>

namespace bench {

/// The bytes of physical memory that this process occupies.
std::size_t get_resident_memory();

/// The processor time that all its threads have used so far.
double get_cpu_seconds();

} // namespace bench
