/*
 * Runs the file selector against fake dialogs that record what they were shown and answer as told.
 * Settings made on the selector are turned into the dialog's form, and a chosen file and filter
 * are taken back into it. A cancelled or failed dialog leaves the path as it was.
 */
#include "gui_toolkit/file_selector.h"

#include "tests/support/fake_dialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace sys {
namespace {

using namespace std::string_literals;
using Result = FileSelector::Result;

TEST(FileSelector, ProposesItsPathAndFiltersAndKeepsThemUnlessAFileIsChosen) {
    test::FakeDialogs user;
    FileSelector selector;
    // Set before the filter exists and too high even afterwards. With the built-in filter at 0 and
    // "Banks" at 1, the dialog is shown 1.
    selector.set_filter_index(5);
    selector.add_filter({"Banks", "*.a,*.b"});
    selector.set_path("C:\\dir\\old.a");
    selector.set_title("Title");

    EXPECT_EQ(selector.run_load(), Result::cancelled);
    user.fail_file_dialog();
    EXPECT_EQ(selector.run_save(), Result::error);

    EXPECT_FALSE(user.file_dialogs[0].save);
    const FileSelectorImpl& shown = user.file_dialogs[1];
    EXPECT_TRUE(shown.save);
    EXPECT_EQ(shown.title, "Title");
    // The suffix s keeps the embedded zeros, at the first of which a plain literal would end.
    // Commas between patterns become semicolons, and an extra zero closes the list.
    EXPECT_EQ(shown.filter_text, "All files\0*.*\0Banks\0*.a;*.b\0\0"s);
    EXPECT_EQ(shown.filter_index, 1);
    EXPECT_EQ(shown.initial_folder, "C:\\dir");
    EXPECT_EQ(shown.file, "old.a");
    EXPECT_EQ(selector.get_path(), "C:\\dir\\old.a");
}

TEST(FileSelector, NameWithoutExtensionGetsThatOfTheChosenFilter) {
    struct Case {
        const char* typed;
        int filter;
        const char* expected;
    };
    // Filter 1 lends the whole extension of its last pattern, ".cfg.txt". A dot in a folder's name
    // does not count as an extension. Filter 0, a pattern without a wildcard and an index past the
    // list add nothing.
    const Case cases[] = {
        {"C:\\x", 1, "C:\\x.cfg.txt"}, {"C:\\v1.4\\x", 1, "C:\\v1.4\\x.cfg.txt"},
        {"C:\\x.y", 1, "C:\\x.y"},     {"C:\\x", 0, "C:\\x"},
        {"C:\\x", 2, "C:\\x"},         {"C:\\x", 3, "C:\\x"},
    };
    test::FakeDialogs user;
    FileSelector selector;
    selector.add_filter({"Two", "*.a,*.cfg.txt"});
    selector.add_filter({"Fixed", "name.b"});
    for (const Case& c : cases) {
        user.choose_file(c.typed, c.filter);
        EXPECT_EQ(selector.run_save(), Result::chosen);
        EXPECT_EQ(selector.get_path(), c.expected);
        EXPECT_EQ(selector.get_filter_index(), c.filter);
    }
}

TEST(FileSelector, DestroyedBeneathItsDialogItAnswersCancelled) {
    test::FakeDialogs user;
    auto selector = std::make_unique<FileSelector>();
    user.choose_file("C:\\x");
    // The object dies while its own method is still running. After the dialog returns, that method
    // may not touch a member, and the file chosen is dropped.
    user.during_file_dialog = [&] { selector.reset(); };
    EXPECT_EQ(selector->run_load(), Result::cancelled);
}

} // namespace
} // namespace sys
