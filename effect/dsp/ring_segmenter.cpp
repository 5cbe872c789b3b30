/*
 * Splits a run of samples wherever a head would reach the end of the ring: each piece is as long
 * as the shortest distance left.
 */
#include "effect/dsp/ring_segmenter.h"

#include <algorithm>
#include <cassert>

namespace dsp {

RingSegmenter::RingSegmenter(int ring_size, std::initializer_list<int> positions) : ring_size_(ring_size) {
    set_heads(positions);
}

void RingSegmenter::set_ring_size(int ring_size) {
    ring_size_ = ring_size;
    heads_ = {};
    start(0);
}

void RingSegmenter::set_heads(std::initializer_list<int> positions) {
    assert(positions.size() <= heads_.size());
    nbr_heads_ = static_cast<int>(positions.size());
    std::ranges::copy(positions, heads_.begin());
}

void RingSegmenter::set_heads(std::initializer_list<int> positions, int len) {
    set_heads(positions);
    start(len);
}

void RingSegmenter::start(int len) {
    remaining_ = len;
    seg_len_ = len;
    for (int i = 0; i < nbr_heads_; ++i) {
        seg_len_ = std::min(seg_len_, ring_size_ - heads_[i]);
    }
}

void RingSegmenter::next() {
    for (int i = 0; i < nbr_heads_; ++i) {
        heads_[i] += seg_len_;
        // Equality is enough, since no piece is longer than a head's distance to the end. With a
        // ring of 10, heads 7 and 2 and 5 samples, the pieces are 3 and 2.
        if (heads_[i] == ring_size_) {
            heads_[i] = 0;
        }
    }
    start(remaining_ - seg_len_);
}

} // namespace dsp
