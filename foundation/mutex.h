#pragma once

#include <memory>

namespace qrv::sys {

/// The system's own lock. It is recursive, which lets Mutex report a second lock() instead of hanging.
class SystemLock {
public:
    /// Throws std::runtime_error when the system cannot make one.
    SystemLock();
    ~SystemLock();

    void enter();
    void leave();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

/// A lock that is not recursive. Misuse is logged and throws std::runtime_error. Not for the audio thread.
class Mutex {
public:
    void lock();
    void unlock();

private:
    SystemLock section_;
    bool locked_ = false;
};

/// Holds a Mutex until unlock() or the end of its scope.
class CritSec {
public:
    explicit CritSec(Mutex& mutex, bool lock_now = true);
    ~CritSec(); // NOLINT(bugprone-exception-escape): unlocking throws only for a mutex that is not held

    CritSec(const CritSec&) = delete;
    CritSec& operator=(const CritSec&) = delete;

    void lock();
    void unlock();

private:
    Mutex& mutex_;
    bool held_ = false;
};

} // namespace qrv::sys
