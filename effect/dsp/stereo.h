#pragma once

#include <array>

namespace dsp {

/// One `T` for the left channel and one for the right.
template <class T>
using Stereo = std::array<T, 2>;

} // namespace dsp
