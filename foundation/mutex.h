#pragma once

#include <memory>

namespace qrv::sys {

/// A lock that is not recursive. Misuse is logged and throws std::runtime_error. Not for the audio thread.
class Mutex {
public:
    Mutex();
    ~Mutex();

    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock();
    void unlock();

private:
    /// The system's lock. It is recursive, which is what lets a second lock() report instead of hang.
    struct Section;
    void enter();
    void leave();

    std::unique_ptr<Section> section_;
    bool locked_ = false;
};

/// Holds a Mutex until unlock() or the end of its scope.
class CritSec {
public:
    explicit CritSec(Mutex& mutex, bool lock_now = true);
    ~CritSec();

    CritSec(const CritSec&) = delete;
    CritSec& operator=(const CritSec&) = delete;

    void lock();
    void unlock();

private:
    Mutex& mutex_;
    bool held_ = false;
};

} // namespace qrv::sys
