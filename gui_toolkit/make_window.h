#pragma once

#include "gui_toolkit/core/window_interface.h"

#include <memory>

namespace pengui {

/// A closed window of the platform that the program is linked for, with content of that size.
std::unique_ptr<WindowInterface> make_window(Point size);

} // namespace pengui
