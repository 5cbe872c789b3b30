/*
 * Shows the system's open or save dialog and blocks until the user has answered. The fields supply
 * the dialog's starting values, and `file` and `filter_index` are overwritten only when a file has
 * been chosen.
 */
#include "gui_toolkit/file_selector_impl.h"

#include "gui_toolkit/win32/modal_scope.h"

#include <array>

#include <windows.h>

#include <commdlg.h>

namespace sys {

FileSelector::Result FileSelectorImpl::run() {
    constexpr DWORD max_path_length = 1023;
    std::array<char, max_path_length + 1> path{};
    // Copies at most 1023 characters into a zeroed array of 1024, so the text stays terminated.
    file.copy(path.data(), max_path_length);

    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetForegroundWindow();
    dialog.lpstrFilter = filter_text.c_str();
    // Windows counts filters from 1.
    dialog.nFilterIndex = filter_index + 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = max_path_length;
    dialog.lpstrInitialDir = initial_folder.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_LONGNAMES | OFN_ENABLESIZING;

    const pengui::ModalScope modal;
    if (!(save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog))) {
        // Failure and cancelling both return zero above; only a failure leaves an extended error.
        return CommDlgExtendedError() != 0 ? FileSelector::Result::error : FileSelector::Result::cancelled;
    }
    file = path.data();
    if (dialog.nFilterIndex > 0) {
        filter_index = static_cast<int>(dialog.nFilterIndex) - 1;
    }
    return FileSelector::Result::chosen;
}

} // namespace sys
