#pragma once

#include <cstddef>

namespace test {

/// While it lives, no file of the process can grow beyond `room` bytes, and what the system has taken of a
/// file does not reach the disk: flushing it fails. Native builds only.
class FullDisk {
public:
    explicit FullDisk(std::size_t room);
    ~FullDisk();

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    std::size_t previous_room_;
    void (*previous_handler_)(int);
};

} // namespace test
