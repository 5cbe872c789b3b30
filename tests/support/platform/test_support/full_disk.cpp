/*
 * Imitates a full disk by limiting the size of files this process may write, and by making flushes
 * fail.
 */
#include "tests/support/full_disk.h"

#include "tests/support/fake_system.h"

#include <csignal>
#include <sys/resource.h>
#include <utility>

namespace test {
namespace {

std::size_t exchange_room(std::size_t room) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so it can be raised again later.
    const std::size_t previous = std::exchange(limit.rlim_cur, room);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

} // namespace

// Unless ignored, SIGXFSZ would end the process instead of letting the write fail.
FullDisk::FullDisk(std::size_t room)
    : previous_room_(exchange_room(room)), previous_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    fail_flushes(true);
}

FullDisk::~FullDisk() {
    fail_flushes(false);
    exchange_room(previous_room_);
    std::signal(SIGXFSZ, previous_handler_);
}

} // namespace test
