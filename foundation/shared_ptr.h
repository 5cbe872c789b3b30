#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace qrv::mem {

/// Shared ownership with a plain count: a pointer and all its copies belong to one thread at a time.
template <class T>
class SharedPtr {
public:
    SharedPtr() : count_(new int(1)) {}

    /// Takes `object` over, also when the count cannot be allocated.
    explicit SharedPtr(T* object) : SharedPtr(std::unique_ptr<T>(object)) {}

    template <std::derived_from<T> U>
    SharedPtr(std::unique_ptr<U> object) : count_(new int(1)), object_(object.release()) {}

    SharedPtr(const SharedPtr& other) noexcept : count_(other.count_), object_(other.object_) { ++*count_; }

    template <std::derived_from<T> U>
    SharedPtr(const SharedPtr<U>& other) noexcept : count_(other.count_), object_(other.object_) {
        ++*count_;
    }

    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the objects are compared
    SharedPtr& operator=(const SharedPtr& other) noexcept {
        if (object_ != other.object_) {
            // The copy comes first, because the old object may be what keeps `other` alive.
            SharedPtr share(other);
            std::swap(count_, share.count_);
            std::swap(object_, share.object_);
        }
        return *this;
    }

    ~SharedPtr() {
        if (--*count_ < 1) {
            destroy();
        }
    }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

private:
    template <class U>
    friend class SharedPtr;

    // Out of line: it is the rare path, and inlined it makes GCC warn of a use after free that cannot happen.
    [[gnu::noinline]] void destroy() noexcept {
        delete object_;
        delete count_;
    }

    int* count_;
    T* object_ = nullptr;
};

template <class T, class... Args>
SharedPtr<T> make_shared(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

} // namespace qrv::mem
