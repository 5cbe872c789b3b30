#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dsp {

// One SSE2 register each. Their operators work lane by lane and round as the scalar ones do, so a recursion
// that is written as a template gives the same bits for one signal or for four.
using Float4 [[gnu::vector_size(16)]] = float;
using Int4 [[gnu::vector_size(16)]] = std::int32_t;

/// Makes each of the four arrays one lane.
template <std::size_t N>
std::array<Float4, N> zip(const std::array<float, N>& a, const std::array<float, N>& b,
                          const std::array<float, N>& c, const std::array<float, N>& d) {
    std::array<Float4, N> vectors;
    for (std::size_t i = 0; i < N; ++i) {
        vectors[i] = Float4{a[i], b[i], c[i], d[i]};
    }
    return vectors;
}

template <std::size_t N>
std::array<float, N> get_lane(const std::array<Float4, N>& vectors, std::size_t lane) {
    std::array<float, N> values;
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = vectors[i][lane];
    }
    return values;
}

} // namespace dsp
