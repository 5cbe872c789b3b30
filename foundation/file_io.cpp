#include "foundation/file_io.h"

#include "foundation/path.h"
#include "foundation/system_calls.h"
#include "foundation/thread_mgr.h"

#include <utility>

namespace sys {

FileReader::FileReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}

std::size_t FileReader::read(std::span<std::byte> bytes) {
    return bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file_.get());
}

bool FileReader::has_failed() const {
    return std::ferror(file_.get()) != 0;
}

std::uint64_t FileReader::get_remaining() {
    const long position = std::ftell(file_.get());
    if (position < 0 || std::fseek(file_.get(), 0, SEEK_END) != 0) {
        return 0;
    }
    const long end = std::ftell(file_.get());
    const bool is_back = std::fseek(file_.get(), position, SEEK_SET) == 0;
    return is_back && end > position ? end - position : 0;
}

// The thread's id keeps the drafts of two instances, or two hosts, apart.
FileReplacer::FileReplacer(std::string path)
    : path_(std::move(path)),
      draft_path_(path_ + "." + std::to_string(qrv::sys::ThreadMgr::get_cur_thread_id()) + ".tmp"),
      draft_(std::fopen(draft_path_.c_str(), "wb")) {}

FileReplacer::~FileReplacer() {
    if (is_open()) {
        draft_.reset();
        std::remove(draft_path_.c_str());
    }
}

bool FileReplacer::write(std::span<const std::byte> bytes) {
    return bytes.empty() || (std::fwrite(bytes.data(), 1, bytes.size(), draft_.get()) == bytes.size() &&
                             std::fflush(draft_.get()) == 0);
}

FileReplacer::Outcome FileReplacer::commit() {
    // The system may write the new name before the bytes that it names: after a crash, the old file would be
    // gone and the new one empty.
    const bool is_written = std::ferror(draft_.get()) == 0 && calls::flush_to_device(draft_.get());
    const bool is_complete = std::fclose(draft_.release()) == 0 && is_written;
    if (is_complete && replace_file(draft_path_, path_)) {
        return Outcome::replaced;
    }
    std::remove(draft_path_.c_str());
    return is_complete ? Outcome::target_refused : Outcome::incomplete;
}

} // namespace sys
