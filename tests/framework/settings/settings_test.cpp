/*
 * Checks how settings are saved to and loaded from a text file on behalf of several clients, and
 * how the latest file is loaded automatically. Two small clients count their calls and return a
 * status that a test can set, which shows who was asked and when. A file is checked as a whole
 * before any client sees it, and a failed save leaves the old file. The autoload tests keep the
 * path and flag in a fake registry.
 */
#include "framework/settings/setting_mgr.h"

#include "foundation/conf_key/conf_key_data.h"
#include "foundation/conf_key/conf_key_multi.h"
#include "foundation/persistent_key_list.h"
#include "tests/support/fake_system.h"
#include "tests/support/full_disk.h"
#include "tests/support/silent_dsp.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace mppi {
namespace {

/// Keeps one string under one key.
struct Client : basic::SettingClientInterface {
    explicit Client(std::string key_name) : key(std::move(key_name)) {}

    int save_settings(basic::ConfKeyMulti& root) override {
        // Counts loads and saves together, so a test that expects an exact number has to mind
        // both.
        ++calls;
        root.set_key(basic::ConfKeyData(key, value));
        return status;
    }

    int load_settings(const basic::ConfKeyMulti& root) override {
        ++calls;
        // The value is taken over before status is returned, so a client that reports failure has
        // changed all the same.
        value = root.get_data_string(key);
        return status;
    }

    std::string key;
    std::string value = "initial";
    int status = 0;
    int calls = 0;
};

const std::string section = "Test_Plug_in_config_section";

class Settings : public testing::Test {
protected:
    Settings() {
        test::reset_system();
        // The DSP object is a temporary that ends with this statement, so init has to take what it
        // needs during the call.
        settings.init(test::SilentDsp());
        settings.add_client(first);
        settings.add_client(second);
    }

    ~Settings() override { test::reset_system(); }

    int load(const std::string& text) {
        test::write_file(path, text);
        return settings.load_file(path);
    }

    const test::TempFolder folder;
    const std::string path = folder.file("settings.cfg.txt");
    // The clients are declared before the manager that is given them, so they are destroyed after
    // it.
    Client first{"first"};
    Client second{"second"};
    SettingMgr settings;
};

TEST_F(Settings, FileHoldsTheVersionAndEachClientAndLoadsAgain) {
    second.value = "two words";
    ASSERT_EQ(settings.save_file(path), 0);
    // Lines end in CR LF except after the closing brace, and a value is quoted when it contains a
    // space.
    EXPECT_EQ(test::read_file(path), section + " =\r\n"
                                               "{\r\n"
                                               "   version = 1.40\r\n"
                                               "   first = initial\r\n"
                                               "   second = \"two words\"\r\n"
                                               "}");
    // Changed after the save, so that only a real load can bring the saved text back.
    second.value = "changed";
    EXPECT_EQ(settings.load_file(path), 0);
    EXPECT_EQ(second.value, "two words");
}

TEST_F(Settings, TextIsReadWithPlainLineEnds) {
    test::write_file(path, "a\r\nb\rc\nd");
    std::string text = "old";
    EXPECT_EQ(SettingMgr::read_text_file(path, text), 0);
    // CR LF becomes LF, a lone CR stays, and the last line gets an LF that it did not have. The
    // old content of the string is replaced.
    EXPECT_EQ(text, "a\nb\rc\nd\n");
}

TEST_F(Settings, EmptySectionLoads) {
    EXPECT_EQ(load(section + " = { }"), 0);
    // Clients are asked even though the section holds no key for them.
    EXPECT_EQ(first.calls, 1);
}

TEST_F(Settings, NoClientSeesAFileThatIsRefused) {
    // Several rows hold a good first = 1 before the error. As first.calls is still 0 at the end,
    // the text has to be parsed to its end before any client is asked.
    const std::pair<std::string, int> cases[] = {
        {"", -1024},
        {"Other_config_section = { first = 1 }", -3071},
        {"Other_config_section = { }", -3071},
        {section + " = { a b }", -1016},
        {section + " = a", -1016},
        {section + " = { first = 1", -2044},
        {section + " = { first = 1 second }", -2043},
        {section + " = { first = 1 } more", -2039},
        {section + " = { first = 1 a/b = 2 }", -2043},
    };
    for (const auto& [text, status] : cases) {
        EXPECT_EQ(load(text), status) << text;
    }
    // A path that does not exist and one that is a folder are told apart.
    EXPECT_EQ(settings.load_file(folder.file("missing")), -1020);
    EXPECT_EQ(settings.load_file(folder.path()), -1019);
    EXPECT_EQ(first.calls, 0);
}

TEST_F(Settings, FailingClientStopsLoadAndSave) {
    first.status = -7;
    const std::string text = section + " = { first = 1 second = 2 }";
    EXPECT_EQ(load(text), -7);
    EXPECT_EQ(settings.save_file(path), -7);
    // Clients are asked in the order they were added, and the first failure ends the round. On
    // saving, this happens before the file is touched.
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(test::read_file(path), text);
}

TEST_F(Settings, FailedSaveKeepsTheOldFile) {
    test::write_file(path, "old");
    const auto save_with_room = [&](std::size_t room) {
        const test::FullDisk disk(room);
        return settings.save_file(path);
    };
    EXPECT_EQ(save_with_room(10), -1017);
    // The system takes every byte, but they never reach the disk.
    EXPECT_EQ(save_with_room(1000), -1017);
    EXPECT_EQ(settings.save_file(folder.file("missing/settings")), -1018);
    // An empty key cannot be stored, so this save fails while the settings are gathered and not
    // while they are written.
    second.key = "";
    EXPECT_EQ(settings.save_file(path), -1015);
    EXPECT_EQ(test::read_file(path), "old");
}

TEST_F(Settings, ClientAddedTwiceIsAskedAndRemovedTwice) {
    // The status reports a duplicate, yet the client is added again: one save asks it twice.
    EXPECT_EQ(settings.add_client(first), -1023);
    EXPECT_EQ(settings.save_file(path), 0);
    EXPECT_EQ(first.calls, 2);

    // This status tells that an entry of the same client is left. The next removal takes the last
    // one and returns 0, and one more finds nothing.
    EXPECT_EQ(settings.remove_client(first), -1021);
    EXPECT_EQ(settings.find_client(first), 1);
    EXPECT_EQ(settings.remove_client(first), 0);
    EXPECT_EQ(settings.remove_client(first), -1022);
}

constexpr const char* autoload_key = "Maker/Test Plug-in/Autoload";

TEST_F(Settings, AutoloadRunsUnlessItsFlagIsEmptyOrStartsWithZero) {
    SettingAutoload& autoload = *settings.get_autoload();
    test::write_file(path, section + " = { first = 1 }");
    ASSERT_EQ(autoload.write_latest_file(path), 0);
    EXPECT_EQ(sys::read_option(autoload_key, "LatestConfigFile"), path);
    // Recording a path does not switch autoload on.
    EXPECT_FALSE(autoload.get_autoload());

    // Only the first character counts: 0abc is off like 0, while 1 and true are on. Skipping the
    // load is still a success.
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"", 0}, {"0abc", 0}, {"1", 1}, {"true", 1}};
    for (const auto& [flag, loads] : cases) {
        first.calls = 0;
        sys::write_option(autoload_key, "LatestConfigAutoload", flag);
        EXPECT_EQ(autoload.run_autoload(), 0) << flag;
        EXPECT_EQ(first.calls, loads) << flag;
    }
}

TEST_F(Settings, AutoloadCopesWithoutFileOrRegistry) {
    SettingAutoload& autoload = *settings.get_autoload();
    ASSERT_EQ(autoload.set_autoload(true), 0);
    EXPECT_FALSE(autoload.has_latest_file());
    EXPECT_EQ(autoload.run_autoload(), 0);

    ASSERT_EQ(autoload.write_latest_file(path), 0);
    // The path is recorded but no file was written there, so the error of the load comes through
    // unchanged.
    EXPECT_EQ(autoload.run_autoload(), -1020);

    test::deny_registry(true);
    // Without a registry, reading acts as if nothing were stored, so there is nothing to load and
    // no error. Writing does report a failure.
    EXPECT_EQ(autoload.run_autoload(), 0);
    EXPECT_EQ(autoload.get_latest_file(), "");
    EXPECT_EQ(autoload.set_autoload(false), -1);
    EXPECT_EQ(autoload.write_latest_file(path), -1);
}

} // namespace
} // namespace mppi
