/*
 * Runs the load and save dialogs around a caller's file task and reports failures in an error box.
 * Both entry points watch the selector while the dialog is up, then pass the result to complete(),
 * which runs the task on the chosen path.
 */
#include "editor/services/dialogs.h"

#include "foundation/path.h"
#include "gui_toolkit/simple_message_box.h"

namespace mppi {
namespace {

using Result = sys::FileSelector::Result;
using sys::SimpleMessageBox;

bool may_write_to(const std::string& path) {
    constexpr int cancel_button = 1;
    // A path that does not exist yet is accepted without a question.
    return !sys::file_exists(path) ||
           SimpleMessageBox::show("Conflict", path + "\nalready exists. Overwrite ?",
                                  SimpleMessageBox::Buttons::ok_cancel,
                                  cancel_button) == SimpleMessageBox::Answer::yes;
}

void complete(const sys::FileSelector& selector, Result result, const FileTask& task) {
    if (result == Result::cancelled || (result == Result::error && !task.report_dialog_error)) {
        return;
    }
    const std::string& path = selector.get_path();
    // When the dialog itself failed, the task does not run and the number of the dialog's result
    // serves as the error code.
    const int code = result == Result::chosen ? task.run(path) : static_cast<int>(result);
    if (code != 0) {
        show_error(std::string(task.failure) + '\n' + path, code);
    }
}

} // namespace

void show_error(std::string_view text, int code) {
    SimpleMessageBox::show("Error", std::string(text) + "\n\nCode " + std::to_string(code));
}

void add_file_type(sys::FileSelector& selector, const std::string& description,
                   const std::string& extension) {
    const std::string pattern = "*." + extension;
    selector.add_filter({description + " (" + pattern + ")", pattern});
    selector.set_filter_index(0);
}

void load_through_dialog(sys::FileSelector& selector, const FileTask& task) {
    // The selector may be deleted while the dialog runs, so it is watched from before that and
    // used afterwards only if it still exists.
    const pengui::WatchPtr alive(&selector);
    selector.set_title(task.title);
    const Result result = selector.run_load();
    if (alive) {
        complete(selector, result, task);
    }
}

void save_through_dialog(sys::FileSelector& selector, const FileTask& task) {
    const pengui::WatchPtr alive(&selector);
    selector.set_title(task.title);
    const Result result = selector.run_save();
    const bool declined = result == Result::chosen && !may_write_to(selector.get_path());
    // A refused overwrite ends like a cancelled dialog: the task does not run and no error box
    // appears.
    if (alive && !declined) {
        complete(selector, result, task);
    }
}

} // namespace mppi
