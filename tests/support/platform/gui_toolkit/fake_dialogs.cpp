/*
 * Answers file dialogs and message boxes from a test's script instead of showing them. While a
 * FakeDialogs exists, each dialog is recorded in it and takes the next queued answer; without one,
 * file dialogs are cancelled and boxes answered with yes.
 */
#include "tests/support/fake_dialogs.h"

#include <utility>

namespace {

test::FakeDialogs* user = nullptr;

template <class Answer>
Answer take_answer(std::function<void()>& meanwhile, std::deque<Answer>& answers, Answer fallback) {
    // Cleared before it runs, so it runs once and may open another dialog. The queue is looked at
    // only afterwards, so it can still add the answer to this one.
    if (const auto run = std::exchange(meanwhile, {})) {
        run();
    }
    if (answers.empty()) {
        return fallback;
    }
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace

test::FakeDialogs::FakeDialogs() {
    user = this;
}

test::FakeDialogs::~FakeDialogs() {
    user = nullptr;
}

sys::FileSelector::Result sys::FileSelectorImpl::run() {
    if (user == nullptr) {
        return FileSelector::Result::cancelled;
    }
    // Recorded before the answer overwrites the fields, so the test sees what the caller asked
    // for.
    user->file_dialogs.push_back(*this);
    const auto answer =
        take_answer(user->during_file_dialog, user->file_answers, {FileSelector::Result::cancelled, {}, {}});
    file = answer.path;
    filter_index = answer.filter_index.value_or(filter_index);
    return answer.result;
}

sys::SimpleMessageBox::Answer sys::SimpleMessageBox::show(std::string_view title, std::string_view text,
                                                          Buttons buttons, int default_button) {
    if (user == nullptr) {
        return Answer::yes;
    }
    user->boxes.push_back({std::string(title), std::string(text), buttons, default_button});
    return take_answer(user->during_box, user->box_answers, Answer::yes);
}
