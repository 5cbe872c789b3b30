#pragma once

#include <atomic>

#include <windows.h>

namespace pengui {

/// Keeps the library loaded around a call that runs a message loop.
///
/// From that loop the host may delete its last plug-in and unload the library, into whose code the call still
/// has to return. Code cannot unload itself safely, so after such a loop the library stays until the process
/// ends.
class ModalScope {
public:
    /// While one of these exists, so does a plug-in, and the host has to hold the library itself.
    class Tenant {
    public:
        Tenant() { ++tenants_; }
        ~Tenant() { --tenants_; }

        Tenant(const Tenant&) = delete;
        Tenant& operator=(const Tenant&) = delete;
    };

    ModalScope();
    ~ModalScope();

    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    static inline std::atomic<int> tenants_{0};

    HMODULE library_ = nullptr;
};

} // namespace pengui
