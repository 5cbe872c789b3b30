#include "foundation/mutex.h"

#include "foundation/log/log_mgr.h"

#include <stdexcept>
#include <string>

namespace qrv::sys {
namespace {

[[noreturn]] void fail(const char* message, const util::LogSite& site) {
    util::log_error(message, site);
    throw std::runtime_error(std::string("qrv::sys::Mutex::") + message);
}

} // namespace

void Mutex::lock() {
    section_.enter();
    if (locked_) {
        section_.leave();
        fail("lock(): Mutex already locked by this thread.", QRV_LOG_SITE);
    }
    locked_ = true;
}

void Mutex::unlock() {
    if (!locked_) {
        fail("unlock(): Mutex not locked.", QRV_LOG_SITE);
    }
    locked_ = false;
    section_.leave();
}

CritSec::CritSec(Mutex& mutex, bool lock_now) : mutex_(mutex) {
    if (lock_now) {
        lock();
    }
}

// NOLINTNEXTLINE(bugprone-exception-escape): unlocking throws only for a mutex that is not held
CritSec::~CritSec() {
    unlock();
}

void CritSec::lock() {
    if (!held_) {
        mutex_.lock();
        held_ = true;
    }
}

void CritSec::unlock() {
    if (held_) {
        mutex_.unlock();
        held_ = false;
    }
}

} // namespace qrv::sys
