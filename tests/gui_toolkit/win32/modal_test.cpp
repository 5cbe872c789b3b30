/*
 * Runs the menu, the message box and the file selector in their real modal loops and ends them
 * from inside. Each test hands once_found() a callback before it makes the blocking call. The
 * callback gets the popup or dialog while the call still blocks, inspects it or posts the input
 * that ends it, and the checks after the call see the answer and what was left behind. The order
 * matters, because a loop already entered would have nobody to end it.
 */
#include "foundation/system.h"
#include "gui_toolkit/file_selector.h"
#include "gui_toolkit/simple_message_box.h"
#include "tests/gui_toolkit/win32/desktop.h"
#include "tests/support/win32/modal_driver.h"

namespace pengui {
namespace {

using Box = sys::SimpleMessageBox;
using test::find_popup;
using test::once_found;

HWND find_dialog() {
    return test::find_dialog("Title");
}

/// "text", with "+" when checked, "!" when disabled, and a sub-menu in brackets.
std::string describe(HMENU menu) {
    std::string text;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char label[200] = "";
        GetMenuStringA(menu, i, label, sizeof label, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        text += label;
        text += state & MF_CHECKED ? "+" : "";
        // The label is tested too, so that a separator gets no "!" even if its state says greyed.
        text += state & MF_GRAYED && *label != 0 ? "!" : "";
        text += GetSubMenu(menu, i) != nullptr ? "[" + describe(GetSubMenu(menu, i)) + "]|" : "|";
    }
    return text;
}

class Modal : public test::Desktop {
protected:
    Modal() {
        hidden.set_visible(false);
        sub_menu.set_checked(true);
        sub_menu.push_back(greyed);
        for (MenuNodeInterface* node :
             std::initializer_list<MenuNodeInterface*>{&hidden, &item, &separator, &title, &sub_menu}) {
            list.push_back(*node);
        }
    }

    static void press_keys(HWND target, std::initializer_list<WPARAM> keys) {
        for (const WPARAM key : keys) {
            // Posted rather than sent, because a menu's modal loop takes its keys from the message
            // queue.
            PostMessageA(target, WM_KEYDOWN, key, 0);
        }
    }

    MenuItem hidden{"Hidden"};
    test::CountingItem item{"R&B"};
    MenuDelimiter separator;
    MenuDelimiter title{"Title"};
    MenuItem greyed{"Greyed", true, true};
    MenuList sub_menu{"Sub"};
    MenuList list;
};

TEST_F(Modal, MenuShowsTheTreeAndCallsTheChosenListener) {
    once_found(find_popup, [&](HWND popup) {
        // "Hidden" leaves no trace, not even a "|". The ampersand is doubled because Windows would
        // otherwise take it as the mark of a shortcut letter, and the delimiter with a label shows
        // as a disabled entry.
        EXPECT_EQ(describe(reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0))),
                  "R&&B||" + title.get_label() + "!|Sub+[Greyed+!|]|");
        // The first press of the down key selects "R&B", the first entry that can be chosen.
        press_keys(popup, {VK_DOWN, VK_RETURN});
    });
    EXPECT_EQ(root.process(MenuRequest(list)), request_done);
    EXPECT_EQ(item.times_chosen, 1);

    // The same entry is selected again but left with Escape, so the count must stay at 1.
    once_found(find_popup, [](HWND popup) { press_keys(popup, {VK_DOWN, VK_ESCAPE}); });
    EXPECT_EQ(root.process(MenuRequest(list)), request_done);
    EXPECT_EQ(item.times_chosen, 1);
    EXPECT_EQ(GetWindow(window->get_handle(), GW_CHILD), nullptr);
    EXPECT_FALSE(is_registered(MenuWin32::class_name));
}

TEST_F(Modal, MenuEndsWithItsWindow) {
    root.react = [&](const MessageDown& message) {
        if (message.as<MouseClick>() != nullptr) {
            root.process(MenuRequest(list));
        }
    };
    const std::function<void()> endings[] = {[&] { window->close(); }, [&] { window.reset(); },
                                             [&] { DestroyWindow(host); }};
    // Each ending leaves the window closed or gone, so every round opens a new one. Destroying the
    // host has to come last, since the rounds before it still need a host to open in.
    for (const auto& end : endings) {
        window = std::make_unique<WindowWin32>(Point{200, 150});
        window->set_control_root(&root);
        ASSERT_EQ(window->open(host), 0);
        bool ended = false;
        once_found(find_popup, [&](HWND) {
            end();
            ended = true;
        });
        // The menu runs inside the handling of this message, so send() returns only after the
        // menu's loop has ended. The window is thus closed or destroyed while its own procedure is
        // still on the stack.
        send(WM_LBUTTONDOWN, MK_LBUTTON);
        EXPECT_TRUE(ended);
        EXPECT_EQ(find_popup(), nullptr);
        EXPECT_FALSE(is_registered(MenuWin32::class_name));
    }
    EXPECT_EQ(item.times_chosen, 0);
}

TEST_F(Modal, MessageBoxHasItsButtonsAndDefault) {
    struct Case {
        Box::Buttons buttons;
        int default_button;
        int default_id;
        Box::Answer expected;
    };
    // The default button counts from 0, so 1 is the second button. A number past the last one,
    // such as 4 with two buttons, falls back to the first, here IDYES.
    const Case cases[] = {
        {Box::Buttons::ok, 0, IDOK, Box::Answer::yes},
        {Box::Buttons::ok_cancel, 1, IDCANCEL, Box::Answer::no},
        {Box::Buttons::yes_no, 1, IDNO, Box::Answer::no},
        {Box::Buttons::yes_no, 4, IDYES, Box::Answer::yes},
    };
    for (const Case& c : cases) {
        once_found(find_dialog, [&](HWND box) {
            // A dialog gives its default button the focus at the start, so the focused control's
            // identifier tells which one it is.
            EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.default_id);
            PostMessageA(box, WM_COMMAND, c.default_id, 0);
        });
        EXPECT_EQ(Box::show("Title", "Text", c.buttons, c.default_button), c.expected);
    }
}

TEST_F(Modal, FileDialogStartsInTheFolderAndAnswersWithTheWholePath) {
    sys::FileSelector selector;
    // find_dialog() searches for this very title.
    selector.set_title("Title");
    selector.add_filter({"Banks", "*.pbk"});
    selector.set_filter_index(1);
    selector.set_path("C:\\windows\\proposed");

    // Cancelling must leave the proposed path and the filter as they are, because the save below
    // starts from them.
    once_found(find_dialog, [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_EQ(selector.run_load(), sys::FileSelector::Result::cancelled);

    once_found(find_dialog, [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); });
    EXPECT_EQ(selector.run_save(), sys::FileSelector::Result::chosen);
    // The proposed name had no extension, so ".pbk" comes from the chosen filter "*.pbk".
    EXPECT_EQ(selector.get_path(), "C:\\windows\\proposed.pbk");
    EXPECT_EQ(selector.get_filter_index(), 1);
}

TEST_F(Modal, LibraryOutlastsALoopFromWhichTheHostUnloadsItAndNoOther) {
    // Any library that the program does not need can play the plug-in's.
    constexpr const char* library = "sensapi.dll";
    window->close();
    // In the first round the test keeps its reference until the box has closed. A reference left
    // over by the box would keep the library loaded after the FreeLibrary() at the end, and the
    // check at the start of the second round would fail.
    for (const bool unloaded_meanwhile : {false, true}) {
        ASSERT_EQ(GetModuleHandleA(library), nullptr);
        HMODULE module = LoadLibraryA(library);
        sys::set_module(module);
        once_found(find_dialog, [&](HWND box) {
            if (unloaded_meanwhile) {
                window.reset();
                // This gives up the test's own reference while the box is still open. The library
                // can then still be loaded after show() only if something else holds a reference
                // to it.
                FreeLibrary(module);
            }
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        });
        Box::show("Title", "Text");
        ASSERT_EQ(GetModuleHandleA(library), module);
        FreeLibrary(module);
    }
}

} // namespace
} // namespace pengui
