#include "foundation/log/log_mgr.h"

#include "foundation/log/log_file_writer.h"
#include "foundation/system.h"
#include "foundation/system_calls.h"
#include "foundation/thread_mgr.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qrv::util {
namespace {

constexpr const char* default_name = "main";
constexpr std::size_t max_name_length = 255;
constexpr std::size_t max_line_length = 1024;

const char* level_word(LogLevel level) {
    constexpr std::array words = {"PANIC", "ERROR", "WARNING", "INFO", "DEBUG", "ASSERT"};
    const auto index = static_cast<std::size_t>(level) - 1;
    return index < words.size() ? words[index] : "OOPS";
}

std::string build_line(const LogRecord& record, const LogConfig& config, int depth, std::string_view ending) {
    std::string line(std::max(depth, 0), ' ');
    const auto add_field = [&line](bool shown, std::string_view text) {
        if (shown) {
            line.append(text).push_back('\t');
        }
    };
    add_field(config.show_name, record.name);
    add_field(config.show_level, level_word(record.level));
    add_field(true, record.message);
    add_field(config.show_source, record.site.source);
    add_field(config.show_function, record.site.function);
    add_field(config.show_line, std::to_string(record.site.line));
    return line.append(ending).substr(0, max_line_length);
}

} // namespace

LogMgr& LogMgr::use_instance() {
    static LogMgr instance = [] {
        LogMgr manager;
        manager.set_mode_file({});
        return manager;
    }();
    return instance;
}

void LogMgr::set_mode_file(const LogConfig& config) {
    set_mode(Mode::file, config);
}

void LogMgr::set_mode_none() {
    set_mode(Mode::none, config_);
}

void LogMgr::set_mode_stdout(const LogConfig& config) {
    set_mode(Mode::standard_output, config);
}

void LogMgr::set_mode_debugger(const LogConfig& config) {
    set_mode(Mode::debugger, config);
}

void LogMgr::set_mode_callback(const std::string& name, Callback callback) {
    if (mode_ != Mode::callback) {
        mode_ = Mode::callback;
        name_ = name.substr(0, max_name_length);
        callback_ = callback;
    }
}

void LogMgr::set_mode(Mode mode, const LogConfig& config) {
    if (mode_ != mode) {
        mode_ = mode;
        name_ = default_name;
        config_ = config;
    }
}

void LogMgr::log(LogLevel level, const char* message, const LogSite& site) const {
    LogRecord record{name_.c_str(), level, message, site, 0};
    record.site.source += std::clamp(source_cut_, 0, static_cast<int>(std::strlen(site.source)));

    switch (mode_) {
    case Mode::file:
        LogFileWriter::use_instance()->write(build_line(record, config_, depth_, ""), "", -1);
        break;
    case Mode::standard_output:
        std::fputs(build_line(record, config_, depth_, "\n").c_str(), stdout);
        break;
    case Mode::debugger:
        ::sys::print_debug(build_line(record, config_, depth_, "\n").c_str());
        break;
    case Mode::callback:
        callback_(1, &record);
        break;
    case Mode::off:
    case Mode::none:
        break;
    }
}

void LogMgr::log_and_abort(LogLevel level, const char* message, const LogSite& site) const {
    log(level, message, site);
    // Time for whoever reads the output to get the line.
    sys::ThreadMgr::sleep(1.0);
    std::abort();
}

int LogMgr::open_log_file(const std::string& folder, const std::string& subfolder,
                          const std::string& file_name) {
    const std::string path = ::sys::calls::make_app_data_path(folder, subfolder, file_name);
    std::printf("opening log %s", path.c_str());
    return LogFileWriter::use_instance()->open(path);
}

void log_error(const char* message, const LogSite& site) noexcept {
    try {
        LogMgr::use_instance().log(LogLevel::error, message, site);
    } catch (const std::exception&) {
        // The caller is reporting a failure of its own, which matters more than this one.
    }
}

} // namespace qrv::util
