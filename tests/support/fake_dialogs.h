#pragma once

#include "gui_toolkit/file_selector_impl.h"
#include "gui_toolkit/simple_message_box.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// The user in front of the file dialogs and message boxes of the native builds. They are modal, so a test
/// queues its answers beforehand. Without an answer, or without a FakeDialogs, a file dialog is cancelled and
/// a box gets OK or Yes. One at a time.
class FakeDialogs {
public:
    FakeDialogs();
    ~FakeDialogs();

    FakeDialogs(const FakeDialogs&) = delete;
    FakeDialogs& operator=(const FakeDialogs&) = delete;

    struct FileAnswer {
        sys::FileSelector::Result result;
        std::string path;
        std::optional<int> filter_index;
    };
    struct Box {
        std::string title;
        std::string text;
        sys::SimpleMessageBox::Buttons buttons;
        int default_button;
    };

    /// Without `filter_index` the user leaves the filter as it is.
    void choose_file(const std::string& path, std::optional<int> filter_index = {}) {
        file_answers.push_back({sys::FileSelector::Result::chosen, path, filter_index});
    }
    void fail_file_dialog() { file_answers.push_back({sys::FileSelector::Result::error, {}, {}}); }
    void answer_box(sys::SimpleMessageBox::Answer answer) { box_answers.push_back(answer); }

    std::deque<FileAnswer> file_answers;
    std::deque<sys::SimpleMessageBox::Answer> box_answers;
    /// Each runs once, while the next of its kind is up.
    std::function<void()> during_file_dialog;
    std::function<void()> during_box;

    /// What was shown, oldest first.
    std::vector<sys::FileSelectorImpl> file_dialogs;
    std::vector<Box> boxes;
};

} // namespace test
