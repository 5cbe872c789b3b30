#pragma once

#include "foundation/singleton_base.h"
#include "foundation/system.h"

#include <cstdint>

namespace qrv::sys {

/// A clock that starts at its first use. Any thread.
class TimerReliable : public util::SingletonBase<TimerReliable> {
public:
    /// In seconds.
    double get_precise_time() const { return (::sys::get_tick_count() - start_) / 1000.0; }

private:
    std::uint32_t start_ = ::sys::get_tick_count();
};

} // namespace qrv::sys
