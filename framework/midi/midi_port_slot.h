#pragma once

#include "foundation/thread_mgr.h"

#include <atomic>

namespace mppi {

/// The current port of one direction. Any thread uses it without waiting; the one thread that changes it does
/// the waiting instead, so that a port is never closed or deleted under a user.
template <class Port>
class MidiPortSlot {
public:
    /// Calls `action` with the port, if there is one.
    template <class Action>
    void use(Action action) {
        // Without this first look, a stream of users could keep set() waiting.
        if (port_.load() == nullptr) {
            return;
        }
        // Counted first, read second: set() either sees this user or has already emptied the slot.
        const User user(nbr_users_);
        if (Port* port = port_.load()) {
            action(*port);
        }
    }

    /// Once this returns, nobody uses the previous port. Not from within use().
    void set(Port* port) {
        port_.store(nullptr);
        while (nbr_users_.load() > 0) {
            qrv::sys::ThreadMgr::yield();
        }
        port_.store(port);
    }

    /// Only for the thread that calls set().
    Port* get() const { return port_.load(); }

private:
    struct User {
        explicit User(std::atomic<int>& nbr_users) : count(nbr_users) { ++count; }
        ~User() { --count; }
        User(const User&) = delete;
        User& operator=(const User&) = delete;

        std::atomic<int>& count;
    };

    std::atomic<Port*> port_ = nullptr;
    std::atomic<int> nbr_users_ = 0;
};

} // namespace mppi
