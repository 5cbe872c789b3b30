/*
 * Works the editor's setup menu as a user would, clicking its button and picking entries, and
 * checks the entry texts, message boxes, opened pages and stored options that follow. The fixture
 * starts an editor in its constructor, so a test body begins with one open, and a dialog's answer
 * has to be queued before the entry that opens it is chosen. Stored options and the autoload state
 * outlive the editor, so later steps of a test build on earlier ones. The last test goes without
 * the fixture and attaches a SetupMgr to a bare window.
 */
#include "editor/services/web_addresses.h"
#include "effect/param_index.h"
#include "foundation/persistent_key_list.h"
#include "framework/dsp_interface.h"
#include "framework/settings/setting_mgr.h"
#include "gui_toolkit/core/ctrl_group_item.h"
#include "tests/editor/services/services_rig.h"
#include "tests/support/fake_system.h"
#include "tests/support/test_plugin.h"

#include <gtest/gtest.h>

namespace {

using test::Lines;

constexpr const char* product_key = "Quarvel/Veltrane";

class SetupMenu : public test::ServicesTest {
protected:
    SetupMenu() { start(); }

    // The path is queued first, because choosing the entry opens the dialog that uses it up.
    void load_settings(const std::string& path) {
        dialogs.choose_file(path);
        choose("Load...");
    }
    void save_settings(const std::string& path) {
        dialogs.choose_file(path);
        choose("Save...");
    }
    std::string write(const char* name, std::string_view text) const {
        test::write_file(folder.file(name), text);
        return folder.file(name);
    }
    /// Settings with which the host lists "Amount" first.
    std::string write_amount_first() const {
        // With this map the host finds "Amount" at index 0; without it, "Tempo" is there. That
        // makes first_param() enough to tell whether the settings were loaded.
        return write("order.cfg.txt", "Veltrane_config_section = { parameter_reorder_map = { 2 1 0 } }");
    }
    std::string first_param() const { return host.get_text(vst2::Opcode::get_param_name, 0); }
    mppi::SettingAutoload& autoload() const { return *gui().get_dsp()->get_setting_mgr()->get_autoload(); }

    // Closes and reopens the editor within one test. The fixture's dialogs and folder live on, so
    // files written before are still there to be loaded.
    void restart() {
        host.close();
        start();
    }
    // Lets time pass and repaints before reading the screen, so pending changes are drawn. The
    // pixels are returned by value, and a later paint can't alter a picture taken earlier.
    std::vector<pengui::Pixel> screenshot() const {
        wait(0.5);
        window().paint();
        return window().screen;
    }
};

TEST_P(SetupMenu, ListsItsEntries) {
    EXPECT_EQ(setup_menu(),
              (Lines{"About...", "# Quarvel on the web", "Product info...", "Updates...", "Documentation...",
                     "Presets...", "# Settings", "Load...", "Save...", "Autoload [Undefined]",
                     "[x] Enhanced mouse mode", "# MIDI", "(Auto-bind)", "(Un-bind)", "Input device",
                     "Output device", "(Old erroneous nrpn behaviour)"}));
    // Touching a parameter does not enable the two bind entries.
    touch(ParamIndex::amount);
    EXPECT_EQ(setup_menu("bind"), (Lines{"(Auto-bind)", "(Un-bind)"}));
}

TEST_P(SetupMenu, AboutBoxNamesProductVersionMakerAndInterface) {
    choose("About...");
    const Lines boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1);
    const std::string head = "About...: Veltrane\nVersion  1.40.68201\n\n(c) 20";
    EXPECT_EQ(boxes[0].substr(0, head.size()), head);
    EXPECT_EQ(boxes[0].substr(head.size() + 2), " Quarvel\n" + std::string(mppi::get_maker_site()) + "\n\n" +
                                                    gui().get_host()->get_str_info("interface_info"));
}

TEST_P(SetupMenu, WebEntriesOpenTheirPages) {
    // The product page has no action, so its address ends with the skin code; the other three end
    // with their action.
    const std::pair<const char*, std::string> cases[] = {
        {"Product info...", std::string("&skin=") + skin.web.skin_code},
        {"Updates...", "&action=update"},
        {"Documentation...", "&action=documentation"},
        {"Presets...", "&action=preset"}};
    for (const auto& [entry, ending] : cases) {
        choose(entry);
        const Lines urls = test::take_opened_urls();
        ASSERT_EQ(urls.size(), 1);
        EXPECT_TRUE(urls[0].ends_with(ending)) << urls[0];
    }
}

TEST_P(SetupMenu, SavedSettingsAreLoadedByTheNextInstanceOnlyWithAutoload) {
    // Loading a file by hand makes it the latest file, and saving replaces it with the saved one,
    // even while autoload is off.
    load_settings(write_amount_first());
    EXPECT_EQ(first_param(), "Amount");
    EXPECT_EQ(autoload().get_latest_file(), folder.file("order.cfg.txt"));

    // The name is given without an extension, and the file ends up as "mine.cfg.txt".
    dialogs.choose_file(folder.file("mine"), 1);
    choose("Save...");
    EXPECT_EQ(autoload().get_latest_file(), folder.file("mine.cfg.txt"));
    EXPECT_EQ(take_boxes(), Lines{});

    // Each pass restarts, looks at the order, then flips autoload for the next pass. Autoload
    // begins off, so the first restart gives "Tempo"; once switched on, the second loads the saved
    // file and gives "Amount"; switched off again, the third is back at "Tempo".
    for (const char* expected : {"Tempo", "Amount", "Tempo"}) {
        restart();
        EXPECT_EQ(first_param(), expected);
        // The entry's name contains the latest file, so it is found by its beginning.
        choose_starting_with("Autoload");
    }

    using namespace std::string_literals;
    // The filter text has null characters inside it. The s suffix keeps them, where a plain
    // literal would be compared only up to the first one.
    EXPECT_EQ(dialogs.file_dialogs.at(0).title, "Load Setting File");
    EXPECT_EQ(dialogs.file_dialogs.at(1).title, "Save Setting File");
    EXPECT_EQ(dialogs.file_dialogs.at(1).filter_text,
              "All files\0*.*\0Quarvel plug-in setting file (*.cfg.txt)\0*.cfg.txt\0\0"s);
}

TEST_P(SetupMenu, FailedLoadOrSaveShowsItsCodeAndChangesNothing) {
    const std::string good = write_amount_first();
    // This load succeeds and sets the state that the failures below must leave alone; the last two
    // checks compare against it.
    load_settings(good);

    // Three ways to fail, each with a code of its own: no such file, a section that belongs to
    // another product, and text that stops before its braces close.
    const std::pair<std::string, const char*> cases[] = {
        {folder.file("missing.cfg.txt"), "-1020"},
        {write("foreign.cfg.txt", "Other_config_section = { parameter_reorder_map = { 1 0 } }"), "-3071"},
        {write("cut.cfg.txt", "Veltrane_config_section = { parameter_reorder_map = { 1 0"), "-2044"}};
    for (const auto& [path, code] : cases) {
        load_settings(path);
        EXPECT_EQ(take_boxes(), Lines{"Error: Can't load configuration file\n" + path + "\n\nCode " + code});
    }

    const std::string taken = write("taken.cfg.txt", "precious");
    // Answering no keeps the old content, and the question is the one box shown: refusing is not
    // reported as an error.
    dialogs.answer_box(sys::SimpleMessageBox::Answer::no);
    save_settings(taken);
    EXPECT_EQ(take_boxes(), Lines{"Conflict: " + taken + "\nalready exists. Overwrite ?"});
    EXPECT_EQ(test::read_file(taken), "precious");

    // The folder in this path doesn't exist, so writing fails. The dialog failure after it has a
    // different code but still names this path, and the cancelled load adds no box.
    const std::string nowhere = folder.file("no folder/a.cfg.txt");
    save_settings(nowhere);
    dialogs.fail_file_dialog();
    choose("Save...");
    choose("Load..."); // cancelled
    const std::string failure = "Error: Can't save configuration file\n" + nowhere + "\n\nCode ";
    EXPECT_EQ(take_boxes(), (Lines{failure + "-1018", failure + "-1024"}));

    EXPECT_EQ(first_param(), "Amount");
    EXPECT_EQ(autoload().get_latest_file(), good);
}

TEST_P(SetupMenu, AutoloadEntryShowsWhatTheRegistryHoldsNow) {
    // "ab" and the tail make 63 characters, which are shown whole. "abc" and the tail make 64, and
    // then the name is cut to its last 61 characters behind three dots. The entry also has to pick
    // up values written after the editor was opened.
    const std::string tail(61, 'x');
    autoload().write_latest_file("ab" + tail);
    EXPECT_EQ(setup_menu("Autoload"), Lines{"Autoload [ab" + tail + "]"});

    autoload().write_latest_file("abc" + tail);
    autoload().set_autoload(true);
    EXPECT_EQ(setup_menu("Autoload"), Lines{"[x] Autoload [..." + tail + "]"});
}

TEST_P(SetupMenu, MouseEntrySwitchesWhetherADragHidesTheCursor) {
    // The mode starts switched on, so the first choice turns it off and the cursor stays visible
    // during a drag; the second turns it on and the drag hides the cursor.
    for (const bool enhanced : {false, true}) {
        choose("Enhanced mouse mode");
        EXPECT_EQ(setup_menu("[x] Enhanced").size(), enhanced ? 1 : 0);
        hold_and_drag(ParamIndex::amount, 5);
        EXPECT_EQ(window().is_cursor_shown(), !enhanced);
        window().release();
    }
    // The stored option has the opposite sense of the entry: "1" means that enhanced mode is off.
    // It is written behind the editor's back, and the next opening of the menu shows it.
    sys::write_option("Quarvel", "MouseCompatibility", "1");
    EXPECT_EQ(setup_menu("Enhanced"), Lines{"Enhanced mouse mode"});
    choose("Enhanced mouse mode");
}

TEST_P(SetupMenu, HiddenEntriesKeepTheirFlagsAsWords) {
    const struct {
        void (mppi::SetupMgr::*show)(bool);
        std::string title;
        std::string entry;
        const char* value;
        const char* initial;
        const char* other;
        const char* other_in_capitals;
        bool initially_checked;
    } cases[] = {{&mppi::SetupMgr::show_au_section, "Audio Unit", "Old erroneous AU automation",
                  "AU Auto Compatibility", "New", "Old", "OLD", false},
                 {&mppi::SetupMgr::show_rtas_section, "RTAS", "Show automated parameters",
                  "RTAS show automation", "Yes", "No", "NO", true}};
    for (const auto& row : cases) {
        // True while the check mark is as it was at first. An empty result means unchecked, so for
        // a row with initially_checked false, empty gives true, and for a row with true, a line
        // found gives true. Calling it opens the menu, which also makes the entry read its stored
        // word again.
        const auto is_initial = [&] {
            return setup_menu("[x] " + row.entry).empty() != row.initially_checked;
        };
        const auto stored = [&] { return sys::read_option(product_key, row.value); };
        EXPECT_EQ(setup_menu(row.title), Lines{});
        // A hidden section stores nothing; its initial word appears in the registry once the
        // section is shown.
        EXPECT_EQ(stored(), std::nullopt);

        (gui().use_setup_mgr().*row.show)(true);
        EXPECT_EQ(setup_menu(row.title), Lines{"# " + row.title});
        EXPECT_TRUE(is_initial());
        EXPECT_EQ(stored(), row.initial);
        // Two choices flip the flag and flip it back, so the row is at its initial word again
        // before the registry is changed directly.
        for (const char* word : {row.other, row.initial}) {
            choose(row.entry);
            EXPECT_EQ(stored(), word);
        }

        // Words are read without regard to capitals. An unknown word counts as the initial one and
        // is replaced by it in the registry.
        sys::write_option(product_key, row.value, row.other_in_capitals);
        EXPECT_FALSE(is_initial());
        sys::write_option(product_key, row.value, "perhaps");
        EXPECT_TRUE(is_initial());
        EXPECT_EQ(stored(), row.initial);
    }
}

TEST_P(SetupMenu, AutomationEntryShowsAndHidesTheMarks) {
    gui().set_param_state(ParamIndex::amount, 1);
    const auto unmarked = screenshot();
    // The flag is initially "Yes", so showing the section is enough to bring the marks out. One
    // choice then turns it to "No", and the picture must equal the first one pixel for pixel.
    gui().use_setup_mgr().show_rtas_section(true);
    setup_menu();
    EXPECT_FALSE(screenshot() == unmarked);
    choose("Show automated parameters");
    EXPECT_TRUE(screenshot() == unmarked);
}

INSTANTIATE_FOR_BOTH_SKINS(SetupMenu);

// Here no fixture prepares the fake system, so it is reset by hand. The plugin hides its
// parameters, and the entries for loading, saving and autoload come out disabled; there is no web
// section either.
TEST(SetupMgr, OtherProductLeavesOutAddsAndDisablesEntries) {
    test::reset_system();
    test::TestPlugin plugin;
    plugin.dsp.numbers["hide_parameters"] = 1;
    plugin.load();
    pengui::PushButton button;
    pengui::CtrlGroupItem group;
    test::FakeWindow window({100, 100});
    group.add(button);
    window.set_control_root(&group);
    window.open(&plugin);

    mppi::SetupMgr mgr(false, false);
    ASSERT_EQ(mgr.attach(plugin.gui, {}, button, nullptr), 0);
    pengui::MenuItem first("First");
    pengui::MenuItem second("Second");
    // The second item is added twice but listed once. Removing the first and adding it again moves
    // it to the end, so the order changes from First, Second to Second, First.
    for (pengui::MenuItem* item : {&first, &second, &second}) {
        mgr.add_entry(*item);
    }
    mgr.remove_entry(first);
    mgr.add_entry(first);

    // Fills the window's menu without a click on the button.
    EXPECT_EQ(mgr.refresh(), 0);
    EXPECT_EQ(test::describe(window.menu),
              (Lines{"About...", "# Settings", "(Load...)", "(Save...)", "(Autoload [Undefined])",
                     "[x] Enhanced mouse mode", "# MIDI", "(Auto-bind)", "(Un-bind)", "Input device",
                     "Output device", "Second", "First"}));
}

} // namespace
