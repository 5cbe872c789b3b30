#pragma once

#include "gui_toolkit/file_selector.h"

#include <string>

namespace sys {

/// One showing of the platform's file dialog. It holds copies, so that it can outlive its FileSelector.
struct FileSelectorImpl {
    bool save = false;
    std::string title;
    /// Name and patterns of each filter, a NUL after each of the two, and one more at the end.
    std::string filter_text;
    std::string initial_folder;
    /// The name to propose; afterwards the whole path of the chosen file.
    std::string file;
    /// From 0; afterwards that of the chosen filter.
    int filter_index = 0;

    FileSelector::Result run();
};

} // namespace sys
