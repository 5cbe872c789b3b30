#pragma once

#include "foundation/file_io.h"
#include "foundation/lock_free_ring_fifo.h"
#include "foundation/mutex.h"
#include "foundation/singleton_base.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace qrv::util {

struct LogLine {
    using Text = std::array<char, 1024>;

    Text tag{};
    Text message{};
    double time = -1.0; ///< Seconds since the writer was made.
    int sequence = -1;
    int count = -1; ///< A repeat count, shown when above 0.
};

/// Numbers and stamps lines, and writes them to a file; without one it drops them. Any thread.
class LogFileWriter : public SingletonBase<LogFileWriter> {
public:
    static constexpr int line_limit = 1'000'000;

    LogFileWriter();
    ~LogFileWriter() override;

    /// Starts the file anew. The name is in UTF-8. Returns 0, or -1.
    int open(const std::string& file_name);
    int close();
    std::string get_file_name() const;

    void write(std::string_view message, std::string_view tag, int count);
    /// The line waits for the next write() or flush(), or until the queue is full.
    void write_deferred(std::string_view message, std::string_view tag, int count);
    void flush();

    /// A second stream for the messages, or null. It stays the caller's.
    void set_echo(std::FILE* echo);

private:
    static constexpr std::size_t ring_capacity = 64;

    void add(std::string_view message, std::string_view tag, int count);
    void drain();
    void print(const LogLine& line);

    mutable sys::Mutex mutex_;
    double start_time_;
    int lines_written_ = 0;
    mem::LockFreeRingFifo<LogLine> ring_{ring_capacity};
    ::sys::FileHandle file_;
    std::string file_name_;
    std::FILE* echo_ = nullptr;
};

} // namespace qrv::util
