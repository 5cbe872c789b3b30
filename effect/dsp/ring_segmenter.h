#pragma once

#include <array>
#include <initializer_list>

namespace dsp {

/// Cuts a run of samples into pieces in which no head passes the end of a ring buffer, so that the loops over
/// them need not wrap their indices:
///
///     for (pieces.start(len); pieces.has_more(); pieces.next()) { ... }
class RingSegmenter {
public:
    static constexpr int max_nbr_heads = 16;

    RingSegmenter(int ring_size, std::initializer_list<int> positions);

    /// Moves every head to 0 and ends the run.
    void set_ring_size(int ring_size);

    /// At most `max_nbr_heads` positions, each within the ring.
    void set_heads(std::initializer_list<int> positions);
    /// Also starts a run of `len` samples.
    void set_heads(std::initializer_list<int> positions, int len);

    void start(int len);
    bool has_more() const { return remaining_ > 0; }
    void next();

    int get_head(int index) const { return heads_[index]; }
    int get_seg_len() const { return seg_len_; }

private:
    int ring_size_;
    std::array<int, max_nbr_heads> heads_{};
    int nbr_heads_ = 0;
    int remaining_ = 0;
    int seg_len_ = 0;
};

} // namespace dsp
