#pragma once

#include <xmmintrin.h>

/// Makes the calling thread round to nearest while it lives, then gives the host its own mode back.
class FpuRoundGuard {
public:
    FpuRoundGuard() : saved_mode_(_MM_GET_ROUNDING_MODE()) { _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST); }
    ~FpuRoundGuard() { _MM_SET_ROUNDING_MODE(saved_mode_); }

    FpuRoundGuard(const FpuRoundGuard&) = delete;
    FpuRoundGuard& operator=(const FpuRoundGuard&) = delete;

private:
    unsigned saved_mode_;
};
