#pragma once

#include <array>

namespace dsp {

/// One `T` for the left channel and one for the right.
///
/// A recursive filter spends most of its time waiting for its own previous output. The `process_stereo`
/// functions of this library fill that time with the other channel; their results are exactly those of two
/// `process_block` calls.
template <class T>
using Stereo = std::array<T, 2>;

} // namespace dsp
