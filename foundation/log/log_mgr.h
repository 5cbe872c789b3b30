#pragma once

#include <string>

/// The place in the sources where it stands, with the day on which that file was compiled.
#define QRV_LOG_SITE (::qrv::util::LogSite{__FILE__ ", " __DATE__, "", __LINE__})

namespace qrv::util {

enum class LogLevel { panic = 1, error, warning, info, debug, assertion };

struct LogSite {
    const char* source;
    const char* function;
    int line;
};

/// Which fields a line shows beside its message.
struct LogConfig {
    bool show_level = true;
    bool show_source = true;
    bool show_function = true;
    bool show_line = true;
    bool show_name = true;
};

/// What a log callback is given.
struct LogRecord {
    const char* name;
    LogLevel level;
    const char* message;
    LogSite site;
    int flag;
};

/// Builds diagnostic lines and hands them to one output. Any thread may log; the set-up must come before
/// that.
class LogMgr {
public:
    using Callback = void (*)(int nbr_records, const LogRecord* records);

    /// The library's manager. It writes to LogFileWriter, which is silent until a file is opened.
    static LogMgr& use_instance();

    // Choosing the output that is already in use changes nothing.
    void set_mode_file(const LogConfig& config);
    void set_mode_none();
    void set_mode_stdout(const LogConfig& config);
    void set_mode_debugger(const LogConfig& config);
    void set_mode_callback(const std::string& name, Callback callback);

    /// Indents later lines by that many more spaces, or fewer.
    void change_depth(int amount) { depth_ += amount; }
    /// Leaves out that many leading characters of every source text.
    void set_source_cut(int length) { source_cut_ = length; }

    void log(LogLevel level, const char* message, const LogSite& site) const;
    [[noreturn]] void log_and_abort(LogLevel level, const char* message, const LogSite& site) const;

    /// Opens a file two folders below the user's application data. Names are in UTF-8. Returns 0, or -1.
    static int open_log_file(const std::string& folder, const std::string& subfolder,
                             const std::string& file_name);

private:
    enum class Mode { off = -1, file, none, standard_output, debugger, callback };

    void set_mode(Mode mode, const LogConfig& config);

    Mode mode_ = Mode::off;
    LogConfig config_;
    std::string name_ = "main";
    int depth_ = 0;
    int source_cut_ = 0;
    Callback callback_ = nullptr;
};

/// Logs through the library's manager. When memory has run out the line is lost; nothing is thrown.
void log_error(const char* message, const LogSite& site) noexcept;

} // namespace qrv::util
