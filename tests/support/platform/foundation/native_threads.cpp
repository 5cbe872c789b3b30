/*
 * Implements the lock and the thread helpers with the standard library, taking the thread id from
 * gettid.
 */
#include "foundation/mutex.h"
#include "foundation/thread_mgr.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace qrv::sys {

// Recursive, so the thread that holds the lock may enter again; another thread gets in only after
// as many leaves as enters.
struct SystemLock::Native {
    std::recursive_mutex mutex;
};

SystemLock::SystemLock() : native_(std::make_unique<Native>()) {}

SystemLock::~SystemLock() = default;

void SystemLock::enter() {
    native_->mutex.lock();
}

void SystemLock::leave() {
    native_->mutex.unlock();
}

// Priorities would only make the tests less even.
int ThreadMgr::set_priority(int) {
    return 0;
}

void ThreadMgr::sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void ThreadMgr::yield() {
    std::this_thread::yield();
}

std::uint32_t ThreadMgr::get_cur_thread_id() {
    return gettid();
}

} // namespace qrv::sys
