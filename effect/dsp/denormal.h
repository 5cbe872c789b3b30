#pragma once

namespace dsp {

/// Added here and there in a recursion, so that it never decays into denormal numbers, which many processors
/// handle a hundred times slower. It lies 400 dB below full scale.
inline constexpr float anti_denormal = 1e-20f;

} // namespace dsp
