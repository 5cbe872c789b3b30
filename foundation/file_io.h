#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

// Binary files. Failures are return values.
namespace sys {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

class FileReader {
public:
    explicit FileReader(const std::string& path);

    bool is_open() const { return file_ != nullptr; }
    /// Returns the number of bytes read, which is short at the end of the file or on an error.
    std::size_t read(std::span<std::byte> bytes);
    /// Whether a read was short for another reason than the end of the file.
    bool has_failed() const;
    /// The number of bytes not read yet; 0 when the system does not tell.
    std::uint64_t get_remaining();

private:
    FileHandle file_;
};

/// Writes a file without putting the one that it replaces at risk. The bytes go to a draft beside it, which
/// reaches the disk and then takes its place in commit(), and is removed in every other case.
class FileReplacer {
public:
    explicit FileReplacer(std::string path);
    ~FileReplacer();

    FileReplacer(const FileReplacer&) = delete;
    FileReplacer& operator=(const FileReplacer&) = delete;

    enum class Outcome { replaced, incomplete, target_refused };

    bool is_open() const { return draft_ != nullptr; }
    /// Whether the system took all the bytes.
    bool write(std::span<const std::byte> bytes);
    /// Call it once, on an open draft. One with a failed write, or that did not reach the disk, is
    /// incomplete.
    Outcome commit();

private:
    std::string path_;
    std::string draft_path_;
    FileHandle draft_;
};

} // namespace sys
