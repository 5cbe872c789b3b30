/*
 * Tests the platform layer on the running Windows: mutexes, code pages, resources, file
 * replacement, thread settings, the log file and the registry. Two fixtures prepare shared state:
 * one redirects log messages into a string, the other deletes its registry key before each test.
 * Tests that change the rounding mode or thread settings restore them or use a thread of their
 * own, so later tests are not affected.
 */
#include "foundation/fpu_round_guard.h"
#include "foundation/log/log_file_writer.h"
#include "foundation/log/log_mgr.h"
#include "foundation/mutex.h"
#include "foundation/path.h"
#include "foundation/persistent_key_list.h"
#include "foundation/system.h"
#include "foundation/thread_mgr.h"
#include "foundation/win32/conv_string.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include <windows.h>

namespace {

using qrv::sys::ThreadMgr;

// Returns the message for comparison. Other exception types pass through and fail the test.
template <class Action>
std::string error_of(Action action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

/// Collects what the library logs.
class Logged : public testing::Test {
protected:
    // The text is static because the callback captures nothing, so it has to be cleared for each
    // test.
    Logged() {
        text.clear();
        qrv::util::LogMgr::use_instance().set_mode_callback(
            "test", [](int, const qrv::util::LogRecord* record) {
                text += std::string(record->message) + '|' + record->site.source;
            });
    }
    // The log manager outlives the test, so the callback is taken out again.
    ~Logged() override { qrv::util::LogMgr::use_instance().set_mode_file({}); }

    static inline std::string text;
};

TEST_F(Logged, MutexReportsMisuseAndStaysUsable) {
    qrv::sys::Mutex mutex;
    EXPECT_EQ(error_of([&] { mutex.unlock(); }), "qrv::sys::Mutex::unlock(): Mutex not locked.");
    // The source begins with a path relative to the project, followed by a part that is not
    // compared.
    EXPECT_TRUE(text.starts_with("unlock(): Mutex not locked.|foundation/mutex.cpp, ")) << text;
    {
        // With false the guard starts unlocked. It remembers its own state, so its second lock
        // does nothing, whereas locking the mutex directly on the same thread throws. The guard
        // still unlocks at the end of the block.
        qrv::sys::CritSec guard(mutex, false);
        guard.lock();
        guard.lock();
        EXPECT_EQ(error_of([&] { mutex.lock(); }),
                  "qrv::sys::Mutex::lock(): Mutex already locked by this thread.");
    }

    int count = 0;
    const auto add = [&] {
        for (int i = 0; i < 100'000; ++i) {
            const qrv::sys::CritSec guard(mutex);
            // The counter is a plain int: if the mutex let both threads in, lost increments would
            // bring the total below 200,000. It also shows that the errors above left the mutex
            // usable.
            ++count;
        }
    };
    std::thread other(add);
    add();
    other.join();
    EXPECT_EQ(count, 200'000);
}

TEST_F(Logged, CodePagesConvertOrSayWhyNot) {
    std::string out = "old";
    // The target code page comes before the source. A source that does not exist fails with
    // Windows error 0x57, invalid parameter, and leaves the output untouched.
    EXPECT_EQ(ConvString_conv_multipurpose(out, "x", CP_UTF8, 12345), ConvString_error);
    EXPECT_EQ(out, "old");
    EXPECT_TRUE(text.starts_with("ConvString_conv_multipurpose(): 1st string length retrieval failed. "
                                 "Returned Windows error code 0x00000057."))
        << text;

    // In code page 1252 the byte E9 is an accented e and 80 is the euro sign; in UTF-8 they take
    // two and three bytes.
    EXPECT_EQ(ConvString_conv_multipurpose(out, "caf\xE9 \x80", CP_UTF8, 1252), 0);
    EXPECT_EQ(out, "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(ConvString_conv_native_to_utf8(out, ""), 0);
    EXPECT_EQ(out, "");

    const char* with_a_rune = "a\xE1\x9A\xA0";
    // The native code page has no such character. The output is written with a question mark
    // either way; the flag decides whether the loss counts as an error.
    EXPECT_EQ(ConvString_conv_utf8_to_native(out, with_a_rune, false), ConvString_error);
    EXPECT_EQ(out, "a?");
    EXPECT_EQ(ConvString_conv_utf8_to_native(out, with_a_rune, true), 0);
}

TEST(System, ReadsItsOwnModule) {
    sys::set_module(GetModuleHandleA(nullptr));
    const auto bytes = sys::get_resource("APIC", "sample_01");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abcd");
    EXPECT_TRUE(sys::get_resource("APIC", "sample_02").empty());
    EXPECT_EQ(sys::get_file_name(sys::get_module_file_name()), "foundation_tests.exe");
    EXPECT_NE(sys::print_win_error(ERROR_FILE_NOT_FOUND), "");
    EXPECT_EQ(sys::open_url("C:\\no\\such\\page"), -1);
}

TEST(System, ClockIsTheSystemsUptime) {
    EXPECT_NEAR(sys::get_time_s(), GetTickCount() / 1000.0, 5.0);
}

TEST(System, ReplaceFileOverwritesOrChangesNothing) {
    const test::TempFolder folder;
    test::write_file(folder.file("target"), "old");
    // The source does not exist yet, and this failure must not cost the target its content.
    EXPECT_FALSE(sys::replace_file(folder.file("source"), folder.file("target")));
    EXPECT_EQ(test::read_file(folder.file("target")), "old");
    test::write_file(folder.file("source"), "new");
    EXPECT_TRUE(sys::replace_file(folder.file("source"), folder.file("target")));
    EXPECT_EQ(test::read_file(folder.file("target")), "new");
}

TEST(FpuRoundGuard, RoundsToNearestThenGivesTheModeBack) {
    // Starts from a mode other than the guard's own, otherwise restoring it would prove nothing.
    // Calls with a zero mask only read the mode.
    _controlfp(_RC_CHOP, _MCW_RC);
    {
        const FpuRoundGuard guard;
        EXPECT_EQ(_controlfp(0, 0) & _MCW_RC, _RC_NEAR);
    }
    EXPECT_EQ(_controlfp(0, 0) & _MCW_RC, _RC_CHOP);
    _controlfp(_RC_NEAR, _MCW_RC);
}

TEST(ThreadMgr, ActsOnTheCallingThread) {
    // Runs on its own thread, because priority and name stay with a thread and would carry over to
    // later tests.
    std::thread([] {
        // Levels far out on either side map to the lowest and the time-critical priority.
        const std::pair<int, int> levels[] = {
            {-5, THREAD_PRIORITY_LOWEST}, {7, THREAD_PRIORITY_TIME_CRITICAL}, {0, THREAD_PRIORITY_NORMAL}};
        for (const auto& [level, priority] : levels) {
            EXPECT_EQ(ThreadMgr::set_priority(level), 0);
            EXPECT_EQ(GetThreadPriority(GetCurrentThread()), priority);
        }
        ThreadMgr::set_thread_name("worker \xC3\xA9");
        EXPECT_EQ(ThreadMgr::get_cur_thread_id(), GetCurrentThreadId());
    }).join();
    EXPECT_GE(ThreadMgr::get_nbr_cpu(), 1);
}

TEST(LogMgr, LogFileLandsInTheApplicationData) {
    // The name holds a character that code page 1252 lacks, so the folder is found only if the
    // UTF-8 name is passed on as wide text.
    const auto folder = std::filesystem::path(_wgetenv(L"APPDATA")) / L"Veltrane t\u00E9st \u16A0";
    // A file from an earlier run would put old lines before the ones checked below.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(qrv::util::LogMgr::open_log_file("Veltrane t\xC3\xA9st \xE1\x9A\xA0", "logs", "a.txt"), 0);
    qrv::util::log_error("trouble", {"here", "", 3});
    // Closing the file makes sure that both lines have been written before they are read.
    qrv::util::LogFileWriter::use_instance()->close();

    std::ifstream file(folder / "logs" / "a.txt");
    std::string line;
    EXPECT_TRUE(std::getline(file, line) && line.ends_with("\tLog started\t")) << line;
    // Fields are separated by tabs, and an empty one keeps its place. Only the end of the line is
    // compared.
    EXPECT_TRUE(std::getline(file, line) && line.ends_with("\tmain\tERROR\ttrouble\there\t\t3\t\t")) << line;
}

class Registry : public testing::Test {
protected:
    // Removes what an earlier test or run left; a missing key is no problem, so the result is
    // ignored.
    Registry() { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\VeltraneTest"); }
};

TEST_F(Registry, PathIsCreatedOnlyOnRequest) {
    EXPECT_EQ(error_of([] { sys::PersistentKeyList("VeltraneTest/Inner", false); }),
              "sys::PersistentKeyList::PersistentKeyList () : Cannot open path.");
    // Windows limits a key name to 255 characters, so 300 cannot be created even on request.
    EXPECT_EQ(error_of([] { sys::PersistentKeyList("VeltraneTest/" + std::string(300, 'x'), true); }),
              "sys::PersistentKeyList::PersistentKeyList () : Cannot create path.");
    // Leading, doubled and trailing slashes are ignored, as the direct read of the plain path
    // below confirms.
    EXPECT_EQ(sys::PersistentKeyList("/VeltraneTest//Inner/", true).set_string("Name", "text"), 0);

    char stored[16];
    DWORD size = sizeof stored;
    ASSERT_EQ(RegGetValueA(HKEY_CURRENT_USER, "Software\\VeltraneTest\\Inner", "Name", RRF_RT_REG_SZ, nullptr,
                           stored, &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(stored, "text");
}

TEST_F(Registry, WhatWasWrittenReadsBack) {
    // The longest text is 1023 characters, which leaves one of 1024 for the terminator. A text
    // with an embedded zero is refused rather than stored in part.
    const struct {
        std::string value;
        int status;
    } cases[] = {
        {"", 0}, {std::string(1023, 'x'), 0}, {std::string(1024, 'x'), -1}, {std::string("a\0b", 3), -1}};
    sys::PersistentKeyList keys("VeltraneTest", true);
    for (const auto& c : cases) {
        // The lengths differ, so each case has its own name and a refused value cannot read back
        // an earlier one.
        const std::string name = std::to_string(c.value.size());
        std::string out = "old";
        EXPECT_EQ(keys.set_string(name, c.value), c.status) << name;
        EXPECT_EQ(keys.get_string(name, out), c.status) << name;
        // A failed read clears the output, so the old content cannot pass for the stored value.
        EXPECT_EQ(out, c.status == 0 ? c.value : "") << name;
    }
}

TEST_F(Registry, ValueWithoutATerminatorIsReadAsText) {
    const sys::PersistentKeyList keys("VeltraneTest", true);
    // Stores three bytes without a terminator. The reader must go by the stored size and add the
    // end itself.
    RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\VeltraneTest", "Bytes", REG_BINARY, "abcd", 3);
    std::string out;
    EXPECT_EQ(keys.get_string("Bytes", out), 0);
    EXPECT_EQ(out, "abc");
}

} // namespace
