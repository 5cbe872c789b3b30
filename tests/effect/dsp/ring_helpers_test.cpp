/*
 * Checks two helpers by hand-worked cases: the cutting of a block into pieces in which no ring
 * head wraps, and a position whose fraction stays positive.
 */
#include "effect/dsp/fixed3232.h"
#include "effect/dsp/ring_segmenter.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace dsp {
namespace {

TEST(RingSegmenter, CutsWhereverAHeadReachesTheEnd) {
    using Piece = std::array<int, 3>; // Length, first head, second head
    std::vector<Piece> seen;
    RingSegmenter pieces(16, {13, 9});
    for (pieces.start(10); pieces.has_more(); pieces.next()) {
        seen.push_back({pieces.get_seg_len(), pieces.get_head(0), pieces.get_head(1)});
    }
    // The head at 13 has 3 samples up to 16, then the one at 12 has 4, and 3 of the 10 are left.
    EXPECT_EQ(seen, (std::vector<Piece>{{3, 13, 9}, {4, 0, 12}, {3, 4, 0}}));

    pieces.set_ring_size(4);
    EXPECT_FALSE(pieces.has_more());
    pieces.start(10);
    EXPECT_EQ(pieces.get_seg_len(), 4);
    pieces.set_heads({1}, 10);
    EXPECT_EQ(pieces.get_seg_len(), 3);
}

TEST(Fixed3232, FractionsCarryAndBorrow) {
    Fixed3232 pos(2000000.75);
    pos += Fixed3232(0.5);
    EXPECT_EQ(pos.get_ipart(), 2000001);
    EXPECT_EQ(pos.get_frac(), 0.25f);
    // 2000001.25 - 2000001.5 is -0.25, held as -1 + 0.75.
    pos += Fixed3232(-2000001.5);
    EXPECT_EQ(pos.get_ipart(), -1);
    EXPECT_EQ(pos.get_frac(), 0.75f);
}

} // namespace
} // namespace dsp
