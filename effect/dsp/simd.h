#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// A recursive filter spends most of its time waiting for its own previous output, so it takes no longer for
// four signals than for one. The filters' arithmetic is therefore written as templates, for a float or a
// `Float4`.
namespace dsp {

// One SSE2 register each. Their operators work lane by lane and give the same bits as the scalar ones.
using Float4 [[gnu::vector_size(16)]] = float;
using Int4 [[gnu::vector_size(16)]] = std::int32_t;

/// A `Record<T>` seen as an array; it must hold nothing but `T`s.
template <template <class> class Record, class T>
using Fields = std::array<T, sizeof(Record<T>) / sizeof(T)>;

/// Makes each of up to four records one lane of a record of vectors. Spare lanes are 0.
template <template <class> class Record, class... More>
Record<Float4> zip(const Record<float>& first, const More&... more) {
    using Scalars = Fields<Record, float>;
    const std::array lanes{std::bit_cast<Scalars>(first), std::bit_cast<Scalars>(more)...};
    Fields<Record, Float4> vectors{};
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            vectors[i][lane] = lanes[lane][i];
        }
    }
    return std::bit_cast<Record<Float4>>(vectors);
}

template <template <class> class Record>
Record<float> get_lane(const Record<Float4>& record, std::size_t lane) {
    const auto vectors = std::bit_cast<Fields<Record, Float4>>(record);
    Fields<Record, float> scalars;
    for (std::size_t i = 0; i < scalars.size(); ++i) {
        scalars[i] = vectors[i][lane];
    }
    return std::bit_cast<Record<float>>(scalars);
}

} // namespace dsp
