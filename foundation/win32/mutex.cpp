#include "foundation/mutex.h"

#include <cstdio>
#include <stdexcept>

#include <windows.h>

namespace qrv::sys {
namespace {

void Mutex_init(CRITICAL_SECTION& section) {
    constexpr DWORD spin_count = 1000;
    if (InitializeCriticalSectionAndSpinCount(&section, spin_count) ||
        InitializeCriticalSectionAndSpinCount(&section, 0)) {
        return;
    }
    char text[128];
    std::snprintf(text, sizeof text,
                  "qrv::sys::Mutex::Mutex_init(): Exception during InitializeCriticalSection(), code %08X.",
                  static_cast<unsigned>(GetLastError()));
    throw std::runtime_error(text);
}

} // namespace

struct SystemLock::Native {
    CRITICAL_SECTION section;
};

SystemLock::SystemLock() : native_(std::make_unique<Native>()) {
    Mutex_init(native_->section);
}

SystemLock::~SystemLock() {
    DeleteCriticalSection(&native_->section);
}

void SystemLock::enter() {
    EnterCriticalSection(&native_->section);
}

void SystemLock::leave() {
    LeaveCriticalSection(&native_->section);
}

} // namespace qrv::sys
