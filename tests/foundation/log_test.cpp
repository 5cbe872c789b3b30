/*
 * Checks the text that log calls leave in each output. LogMgr sends a line to the debugger, a
 * callback or stdout, depending on its mode. LogFileWriter adds number, thread and time to its
 * file, and can hold lines back until its queue is full or flushed.
 */
#include "foundation/log/log_file_writer.h"
#include "foundation/log/log_mgr.h"
#include "foundation/thread_mgr.h"
#include "tests/support/fake_system.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qrv::util;

constexpr LogSite site{"src/unit.cpp", "run", 7};

TEST(LogMgr, LineHoldsTheChosenFields) {
    constexpr LogConfig bare{false, false, false, false, false};
    const struct {
        // Levels 0 and 7 have no name and give OOPS, a negative depth indents nothing, and a cut
        // of 99 leaves the path empty. The percent signs show that the message is not used as a
        // format.
        LogConfig config;
        int level, depth, source_cut;
        const char* line;
    } cases[] = {
        {{}, 2, 0, 0, "main\tERROR\t100%1%\tsrc/unit.cpp\trun\t7\t\n"},
        {{}, 0, 2, 4, "  main\tOOPS\t100%1%\tunit.cpp\trun\t7\t\n"},
        {{}, 7, -1, 99, "main\tOOPS\t100%1%\t\trun\t7\t\n"},
        {bare, 6, 0, 0, "100%1%\t\n"},
    };
    test::reset_system();
    for (const auto& c : cases) {
        LogMgr manager;
        manager.set_mode_debugger(c.config);
        manager.change_depth(c.depth);
        manager.set_source_cut(c.source_cut);
        manager.log(static_cast<LogLevel>(c.level), "100%1%", site);
        EXPECT_EQ(test::take_debug_output(), c.line);
    }
}

TEST(LogMgr, EachModeReachesItsOwnOutput) {
    // Static, so that the lambda can reach it without a capture.
    static std::string heard;
    const auto hear = [](int, const LogRecord* record) {
        heard += std::string(record->name) + record->message;
    };
    LogMgr manager;
    testing::internal::CaptureStdout();
    manager.set_mode_callback("first:", hear);
    // The callback set first stays in place, so this call changes nothing.
    manager.set_mode_callback("ignored:", hear);
    manager.log(LogLevel::info, "called", site);
    manager.set_mode_none();
    manager.log(LogLevel::info, "lost", site);
    manager.set_mode_stdout({.show_source = false, .show_function = false, .show_line = false});
    manager.log(LogLevel::info, "printed", site);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "main\tINFO\tprinted\t\n");
    EXPECT_EQ(heard, "first:called");
}

TEST(LogFileWriter, FileAndEchoGetTheirOwnForms) {
    const test::TempFolder folder;
    std::FILE* echo = std::fopen(folder.file("echo").c_str(), "w");
    LogFileWriter writer;
    EXPECT_EQ(writer.open(folder.file("missing/log")), -1);
    writer.write("dropped", "", -1);
    ASSERT_EQ(writer.open(folder.file("log")), 0);
    writer.set_echo(echo);
    test::advance_clock(1.25);
    writer.write("text", "tag", 3);
    // The writer must let go of the echo before the file is closed.
    writer.set_echo(nullptr);
    std::fclose(echo);

    const std::string thread = std::to_string(qrv::sys::ThreadMgr::get_cur_thread_id());
    EXPECT_EQ(test::read_file(folder.file("log")),
              "1\t" + thread + "\t0.000\tLog started\t\n2\t" + thread + "\t1.250\ttext\ttag, 3\n");
    EXPECT_EQ(test::read_file(folder.file("echo")), "text\t\n");
}

TEST(LogFileWriter, FullQueueLosesNothingAndTheLimitEndsTheLog) {
    const test::TempFolder folder;
    const auto nbr_lines = [&folder] {
        const std::string text = test::read_file(folder.file("log"));
        return std::count(text.begin(), text.end(), '\n');
    };
    LogFileWriter writer;
    // These lines reach no file but count towards the limit, leaving room for 101 more.
    for (int i = 0; i < LogFileWriter::line_limit - 101; ++i) {
        writer.write_deferred("", "", -1);
    }
    ASSERT_EQ(writer.open(folder.file("log")), 0);
    for (int i = 0; i < 200; ++i) {
        // Opening writes one line. The 64th deferred line finds the queue full and sends the 63
        // before it to the file, 1 + 63 = 64. Another 37 wait for the flush, which makes 101, and
        // the rest fall beyond the limit.
        EXPECT_EQ(nbr_lines(), i < 64 ? 1 : 64) << i;
        writer.write_deferred("line", "", -1);
    }
    writer.flush();
    EXPECT_EQ(nbr_lines(), 101);
}

} // namespace
