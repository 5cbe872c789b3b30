#pragma once

#include "effect/dsp/stereo.h"

#include <array>
#include <cstddef>
#include <span>

/// The host's blocks are cut into sub-blocks of at most this many samples; parameters change between them.
inline constexpr int max_sub_block_len = 256;

/// Room for one sub-block of both channels.
class SubBlockBuffer {
public:
    dsp::Stereo<std::span<float>> first(std::size_t len) {
        return {std::span(rows_[0]).first(len), std::span(rows_[1]).first(len)};
    }

private:
    dsp::Stereo<std::array<float, max_sub_block_len>> rows_{};
};
