#include "foundation/log/log_file_writer.h"

#include "foundation/system_calls.h"
#include "foundation/thread_mgr.h"
#include "foundation/timer_reliable.h"
#include "foundation/txt/string_utils.h"

namespace qrv::util {
namespace {

double now() {
    return sys::TimerReliable::use_instance()->get_precise_time();
}

} // namespace

LogFileWriter::LogFileWriter() : start_time_(now()) {}

// NOLINTNEXTLINE(bugprone-exception-escape): locking throws only for a thread that holds the mutex
LogFileWriter::~LogFileWriter() {
    close();
}

int LogFileWriter::open(const std::string& file_name) {
    const sys::CritSec guard(mutex_);
    drain();
    // Closed first, since it may be the same file.
    file_.reset();
    file_.reset(::sys::calls::create_text_file(file_name));
    if (!file_) {
        file_name_.clear();
        return -1;
    }
    file_name_ = file_name;
    add("Log started", "", -1);
    drain();
    return 0;
}

int LogFileWriter::close() {
    const sys::CritSec guard(mutex_);
    drain();
    file_.reset();
    file_name_.clear();
    return 0;
}

std::string LogFileWriter::get_file_name() const {
    const sys::CritSec guard(mutex_);
    return file_name_;
}

void LogFileWriter::write(std::string_view message, std::string_view tag, int count) {
    const sys::CritSec guard(mutex_);
    add(message, tag, count);
    drain();
}

void LogFileWriter::write_deferred(std::string_view message, std::string_view tag, int count) {
    const sys::CritSec guard(mutex_);
    add(message, tag, count);
}

void LogFileWriter::flush() {
    const sys::CritSec guard(mutex_);
    drain();
}

void LogFileWriter::set_echo(std::FILE* echo) {
    const sys::CritSec guard(mutex_);
    drain();
    echo_ = echo;
}

void LogFileWriter::add(std::string_view message, std::string_view tag, int count) {
    if (lines_written_ >= line_limit) {
        return;
    }
    LogLine line{.time = now() - start_time_, .sequence = lines_written_++, .count = count};
    txt::copy_str_bounded(line.message, message);
    txt::copy_str_bounded(line.tag, tag);
    while (!ring_.push(line)) {
        drain();
    }
}

void LogFileWriter::drain() {
    while (const auto line = ring_.pop()) {
        print(*line);
    }
    for (std::FILE* stream : {file_.get(), echo_}) {
        if (stream != nullptr) {
            std::fflush(stream);
        }
    }
}

void LogFileWriter::print(const LogLine& line) {
    if (file_) {
        std::fprintf(file_.get(), "%d\t%u\t%.3f\t%s\t%s", line.sequence, sys::ThreadMgr::get_cur_thread_id(),
                     line.time, line.message.data(), line.tag.data());
        if (line.count > 0) {
            std::fprintf(file_.get(), ", %d", line.count);
        }
        std::fputc('\n', file_.get());
    }
    if (echo_ != nullptr) {
        std::fprintf(echo_, "%s\t\n", line.message.data());
    }
}

} // namespace qrv::util
