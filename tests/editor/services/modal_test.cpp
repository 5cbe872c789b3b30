/*
 * Plays the host that closes the editor or the whole plug-in while a modal window is up, and
 * checks what the code behind that window still does when its loop returns. cases() pairs a
 * window's hook with the action that opens it, and run() arms the hook and opens the window. The
 * tests then read the boxes shown and one file on disk.
 */
#include "tests/editor/services/services_rig.h"
#include "tests/support/fake_system.h"

#include <gtest/gtest.h>

#include <functional>

// A menu, a dialog or a box runs a message loop, from which the host may close the editor or delete the
// plug-in. Much of the proof is that the address sanitizer stays silent.
namespace {

class ModalWindows : public test::ServicesTest {
protected:
    // `meanwhile` refers to a hook inside the rig, so run() can arm it through a const row. With
    // an empty `file`, no choice is queued for a file dialog.
    struct Case {
        const char* name;
        /// The hook of the window that is up when the host acts.
        std::function<void()>& meanwhile;
        std::function<void()> open_it;
        std::string file = {};
    };

    std::vector<Case> cases() {
        const auto load_bank = [this] { click(skin.presets.load_button.placement); };
        const auto save_bank = [this] { click(skin.presets.save_button.placement); };
        const auto load_settings = [this] { choose("Load..."); };
        const auto save_settings = [this] { choose("Save..."); };
        // The folder does not exist, so saving there ends in the error box. Loading `taken` fails
        // too, since run() fills it with text that is no bank.
        const std::string nowhere = folder.file("no folder/file.bin");
        return {{"about box", dialogs.during_box, [this] { choose("About..."); }},
                {"bank: load dialog", dialogs.during_file_dialog, load_bank, taken},
                {"bank: load error", dialogs.during_box, load_bank, taken},
                {"bank: save dialog", dialogs.during_file_dialog, save_bank, taken},
                {"bank: overwrite question", dialogs.during_box, save_bank, taken},
                {"bank: save error", dialogs.during_box, save_bank, nowhere},
                {"settings: load dialog", dialogs.during_file_dialog, load_settings, taken},
                {"settings: load error", dialogs.during_box, load_settings, taken},
                {"settings: save dialog", dialogs.during_file_dialog, save_settings, taken},
                {"settings: overwrite question", dialogs.during_box, save_settings, taken},
                {"settings: save error", dialogs.during_box, save_settings, nowhere}};
    }

    void run(const Case& row, const std::function<void()>& host_action) {
        test::write_file(taken, "precious");
        if (!row.file.empty()) {
            dialogs.choose_file(row.file);
        }
        row.meanwhile = host_action;
        row.open_it();
        // A hook is empty once it has fired, so one that is still set means that the window was
        // never up.
        EXPECT_FALSE(row.meanwhile) << "never opened";
    }

    const std::string taken = folder.file("taken.bin");
};

TEST_P(ModalWindows, PluginThatIsDeletedMeanwhileDoesNothingMore) {
    for (const Case& row : cases()) {
        SCOPED_TRACE(row.name);
        start();
        run(row, [this] {
            host.close();
            // The box that is up is already on the list; dropping it leaves just what appears
            // after the plug-in is gone.
            dialogs.boxes.clear();
        });
        EXPECT_EQ(take_boxes(), test::Lines{});
        EXPECT_EQ(test::read_file(taken), "precious");
    }
}

TEST_P(ModalWindows, EditorThatIsClosedMeanwhileFinishesTheTaskAndOpensAgain) {
    start();
    for (const Case& row : cases()) {
        SCOPED_TRACE(row.name);
        run(row, [this] { close(); });
        EXPECT_EQ(take_boxes().size(), 1);
        const bool was_saved = dialogs.file_dialogs.size() == 1 && dialogs.file_dialogs[0].save;
        // A save goes on without its editor, so the file must change in the rows that save to
        // `taken`. The rows that save to `nowhere` leave it as it was.
        EXPECT_EQ(test::read_file(taken) != "precious", was_saved && row.file == taken);
        dialogs.file_dialogs.clear();
        ASSERT_TRUE(open());
    }
}

TEST_P(ModalWindows, MenuThatLosesItsEditorChoosesNothing) {
    start();
    window().menu.while_up = [this] { close(); };
    choose("About...");

    ASSERT_TRUE(open());
    window().menu.while_up = [this] { host.close(); };
    choose("About...");
    EXPECT_EQ(host.close(), 0) << "the second menu never opened";
    EXPECT_EQ(take_boxes(), test::Lines{});
}

INSTANTIATE_FOR_BOTH_SKINS(ModalWindows);

} // namespace
