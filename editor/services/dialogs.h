#pragma once

#include "gui_toolkit/file_selector.h"

#include <functional>
#include <string>
#include <string_view>

// What the editor asks and tells the user in the system's dialogs. They are modal, and the host may delete
// the plug-in while one is up, so a caller does nothing more once one of these returns.
namespace mppi {

void show_error(std::string_view text, int code);

/// Offers files with `extension`, which has no leading point, besides all files.
void add_file_type(sys::FileSelector& selector, const std::string& description, const std::string& extension);

/// The reading or the writing of a file that the user chooses.
struct FileTask {
    std::string_view title;
    /// The first line of the error box.
    std::string_view failure;
    /// Otherwise a file dialog that fails counts as cancelled.
    bool report_dialog_error = false;
    /// Returns 0, or the code for the error box. Runs only if the selector still exists.
    std::function<int(const std::string& path)> run;
};

void load_through_dialog(sys::FileSelector& selector, const FileTask& task);
/// Asks before it overwrites a file.
void save_through_dialog(sys::FileSelector& selector, const FileTask& task);

} // namespace mppi
