#pragma once

#include "tools/test_host/library.h"

namespace bench {

/// Prints what processing costs, with a signal and in the silence after it, and an instance's memory.
void measure_audio(const host::Library& library);

} // namespace bench
