#pragma once

#include "tools/test_host/library.h"

namespace bench {

/// Prints what it costs to make an instance, and to open, repaint and merely have the editor.
void measure_editor(const host::Library& library);

} // namespace bench
