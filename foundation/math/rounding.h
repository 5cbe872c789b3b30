#pragma once

#include <emmintrin.h>

// One conversion instruction and a shift each. They hold for |x| < 2^30, and only while the thread rounds to
// nearest (see FpuRoundGuard).
namespace qrv::math {

/// floor(x + 0.5): halves go up.
inline int round_int(double x) {
    return _mm_cvtsd_si32(_mm_set_sd(2 * x + 0.5)) >> 1;
}

inline int floor_int(double x) {
    return _mm_cvtsd_si32(_mm_set_sd(2 * x - 0.5)) >> 1;
}

inline int ceil_int(double x) {
    return -floor_int(-x);
}

} // namespace qrv::math
