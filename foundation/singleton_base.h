#pragma once

namespace qrv::util {

/// Base of a class `T` with one instance in the library, made on first use and destroyed when it unloads.
template <class T>
class SingletonBase {
public:
    virtual ~SingletonBase() = default;

    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

    /// Any thread. When the constructor throws, the next call tries again.
    static T* use_instance() {
        static T instance;
        return &instance;
    }

protected:
    SingletonBase() = default;
};

} // namespace qrv::util
