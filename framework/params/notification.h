#pragma once

#include <atomic>

namespace mppi {

class NotifierInterface;

/// Hears of changes, on the thread that made them. That may be the audio thread.
class NotifiedInterface {
public:
    virtual ~NotifiedInterface() = default;

    virtual void notify(NotifierInterface* source) = 0;
};

/// An object with at most one listener.
class NotifierInterface {
public:
    virtual ~NotifierInterface() = default;

    /// Null for none; not owned. Set before other threads use the object.
    void set_listener(NotifiedInterface* listener) { listener_ = listener; }

protected:
    void notify_listener() {
        if (listener_ != nullptr) {
            listener_->notify(this);
        }
    }

private:
    NotifiedInterface* listener_ = nullptr;
};

/// A listener that only remembers that something changed. Any thread raises it; whoever then finds it
/// raised also sees what was written before.
class NotificationFlag : public NotifiedInterface {
public:
    NotificationFlag() = default;
    explicit NotificationFlag(bool raised) : flag_(raised) {}

    void notify(NotifierInterface* /*source*/) override { set(); }

    void set() {
        flag_.store(true, std::memory_order_release);
        on_set();
    }

    void clear() {
        flag_.exchange(false);
        on_clear();
    }

    bool is_set() const { return flag_.load(std::memory_order_acquire); }

    /// Call it before reading the values that the flag stands for: a change that comes in between then
    /// raises the flag again instead of being lost.
    bool test_and_clear() {
        // Looking first keeps the locked instruction off the usual path.
        if (!is_set() || !flag_.exchange(false)) {
            return false;
        }
        on_clear();
        return true;
    }

protected:
    virtual void on_clear() {}
    virtual void on_set() {}

private:
    std::atomic<bool> flag_ = false;
};

} // namespace mppi
