#pragma once

#include <memory>

namespace pengui {

/// Base of an object whose end a WatchPtr can notice. A copy is another object, with watchers of its own.
class Watchable {
protected:
    Watchable() = default;
    Watchable(const Watchable& /*other*/) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is copied
    Watchable& operator=(const Watchable& /*other*/) { return *this; }
    ~Watchable() = default;

private:
    template <class T>
    friend class WatchPtr;

    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// Points to a Watchable without owning it, and turns null when it is destroyed. Never allocates.
///
/// A menu, a dialog or a message box runs a message loop, from which the host may delete the whole plug-in.
/// Code that has work left after a call that may open one watches itself across that call:
///
///     const WatchPtr alive(this);
///     const int answer = sys::SimpleMessageBox::show(...);
///     if (!alive) {
///         return;
///     }
template <class T>
class WatchPtr {
public:
    WatchPtr() = default;
    WatchPtr(T* object) : object_(object) {
        if (object != nullptr) {
            life_ = static_cast<const Watchable*>(object)->life_;
        }
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace pengui
