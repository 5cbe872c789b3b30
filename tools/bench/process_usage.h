#pragma once

#include <cstddef>

namespace bench {

/// The bytes of physical memory that this process occupies.
std::size_t get_resident_memory();

} // namespace bench
