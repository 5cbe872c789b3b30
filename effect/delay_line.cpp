/*
 * Runs a feedback delay on one ring per channel, with both channels sharing the write position and
 * the delay lengths. read_delay() mixes the input with the delayed signal, write_delay() stores a
 * block and limits it in place, and advance_write_pos() then closes the sub-block for both
 * channels. A new delay takes effect within one sub-block, as a sweep or a crossfade between
 * delay_len_prev_ and delay_len_.
 */
#include "effect/delay_line.h"

#include "effect/dsp/denormal.h"
#include "effect/dsp/fixed3232.h"
#include "effect/dsp/ring_segmenter.h"
#include "effect/sub_block.h"
#include "foundation/math/rounding.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>

namespace {

/// Four beats at the slowest tempo, in seconds.
constexpr double max_delay_time = 4;

/// 64 MB a channel, enough for ten times the highest sample rate in use.
constexpr double max_ring_size = 1 << 24;

constexpr float limiter_time = 0.03f;
constexpr double min_feedback = 1e-9;

/// A copy, so that a smaller ring gives its memory back and a failure leaves both rings as they were.
std::vector<float> copy_resized(const std::vector<float>& ring, std::size_t size) {
    std::vector<float> copy(size);
    std::copy_n(ring.begin(), std::min(ring.size(), size), copy.begin());
    return copy;
}

} // namespace

DelayLine::DelayLine() {
    for (auto& detector : limiter_detector_) {
        detector.set_time(limiter_time);
    }
}

bool DelayLine::resize_delay_lines(float sample_freq) {
    const double needed = std::ceil(max_delay_time * sample_freq) + max_sub_block_len;
    // Compared as a double, so that an enormous rate is turned away before the cast to an integer
    // could overflow.
    if (needed > max_ring_size) {
        return false;
    }
    // A power of two lets ring_mask_ wrap positions with a single AND: a need of 200000 samples
    // gives a ring of 262144 and a mask of 262143.
    const std::size_t size = std::bit_ceil(static_cast<std::size_t>(needed));
    if (size != ring_[0].size()) {
        try {
            ring_ = {copy_resized(ring_[0], size), copy_resized(ring_[1], size)};
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    ring_mask_ = static_cast<int>(size) - 1;
    // Brings the position back inside a ring that has shrunk.
    write_pos_ &= ring_mask_;

    sample_freq_ = sample_freq;
    for (auto& detector : limiter_detector_) {
        detector.set_sample_freq(sample_freq);
    }
    update_delay_len();
    // The old length was counted at the old rate, so there must be no glide from it.
    delay_len_prev_ = delay_len_;
    return true;
}

void DelayLine::set_delay(float time) {
    delay_time_ = time;
    update_delay_len();
}

void DelayLine::set_feedback(double feedback) {
    feedback_ = static_cast<float>(feedback);
    fdbk_active_ = feedback > min_feedback;
}

int DelayLine::get_max_sub_block() const {
    // A sub-block in which the delay changes reads at both lengths.
    return std::min({max_sub_block_len, delay_len_, delay_len_prev_});
}

void DelayLine::read_delay(int ch, std::span<float> out, std::span<const float> in) const {
    // Small changes sweep the tap and large ones crossfade two taps. With 64 samples, a change of
    // 127 still sweeps and 128 crossfades, which keeps the sweep's step between -1 and 3 ring
    // samples per output sample.
    const int change = std::abs(delay_len_ - delay_len_prev_);
    if (!fdbk_active_) {
        std::ranges::copy(in, out.begin());
    } else if (change == 0) {
        read_delay_fixed(ch, out, in);
    } else if (change >= 2 * std::ssize(in)) {
        read_delay_xfade(ch, out, in);
    } else {
        read_delay_sweep(ch, out, in);
    }
}

void DelayLine::write_delay(int ch, std::span<const float> block) {
    dsp::RingSegmenter pieces(get_ring_size(), {write_pos_});
    for (pieces.start(static_cast<int>(block.size())); pieces.has_more(); pieces.next()) {
        const auto piece = std::span(ring_[ch]).subspan(pieces.get_head(0), pieces.get_seg_len());
        std::ranges::copy(block.first(piece.size()), piece.begin());
        block = block.subspan(piece.size());
        if (fdbk_active_) {
            // Works on the samples already in the ring, so the limiter changes what comes round
            // again but not the caller's block. A block that wraps is measured and scaled as two
            // pieces.
            limit_delay_block(ch, piece);
        }
    }
}

void DelayLine::advance_write_pos(int len) {
    // Must wait until both channels are read and written, as they share the position. In a ring of
    // 262144, 262100 + 64 wraps to 20.
    write_pos_ = (write_pos_ + len) & ring_mask_;
    delay_len_prev_ = delay_len_;
}

void DelayLine::clear_buffers() {
    for (auto& ring : ring_) {
        std::ranges::fill(ring, 0.0f);
    }
    for (auto& detector : limiter_detector_) {
        detector.clear_buffers();
    }
    delay_len_prev_ = delay_len_;
}

void DelayLine::update_delay_len() {
    // At least one sample, because a length of 0 would put the tap on the write position, which
    // this sub-block has yet to fill, and would make get_max_sub_block() return 0.
    delay_len_ = std::max(qrv::math::round_int(delay_time_ * sample_freq_), 1);
}

void DelayLine::read_delay_fixed(int ch, std::span<float> out, std::span<const float> in) const {
    const float feedback = feedback_;
    std::size_t i = 0;
    dsp::RingSegmenter pieces(get_ring_size(), {tap(delay_len_)});
    for (pieces.start(static_cast<int>(in.size())); pieces.has_more(); pieces.next()) {
        for (const float delayed : std::span(ring_[ch]).subspan(pieces.get_head(0), pieces.get_seg_len())) {
            out[i] = feedback * delayed + in[i];
            ++i;
        }
    }
    // Needs a block of at least one sample. The offset reaches the ring when the block is written.
    out[0] += dsp::anti_denormal;
}

void DelayLine::read_delay_xfade(int ch, std::span<float> out, std::span<const float> in) const {
    // The two gains move in opposite directions by the same step, so their sum stays at feedback_
    // throughout.
    const float gain_step = feedback_ / static_cast<float>(in.size());
    float old_gain = feedback_;
    float new_gain = 0;
    std::size_t i = 0;
    dsp::RingSegmenter pieces(get_ring_size(), {tap(delay_len_prev_), tap(delay_len_)});
    for (pieces.start(static_cast<int>(in.size())); pieces.has_more(); pieces.next()) {
        const float* old_tap = &ring_[ch][pieces.get_head(0)];
        const float* new_tap = &ring_[ch][pieces.get_head(1)];
        for (int j = 0; j < pieces.get_seg_len(); ++j, ++i) {
            out[i] = (old_gain * old_tap[j] + in[i]) + new_gain * new_tap[j];
            old_gain -= gain_step;
            new_gain += gain_step;
        }
    }
    out[0] += dsp::anti_denormal;
}

void DelayLine::read_delay_sweep(int ch, std::span<float> out, std::span<const float> in) const {
    // Going from 400 to 432 samples of delay over a block of 64 gives a step of 1 - 32 / 64 = 0.5.
    // After n samples the tap has come to write_pos_ + n - delay_len_, just where the next
    // sub-block starts reading.
    const dsp::Fixed3232 step(1 - (delay_len_ - delay_len_prev_) / static_cast<double>(in.size()));
    dsp::Fixed3232 pos(tap(delay_len_prev_));
    for (std::size_t i = 0; i < in.size(); ++i) {
        // pos itself is never wrapped, so each index is masked, the neighbour's too, which may lie
        // across the ring's end.
        const float a = ring_[ch][pos.get_ipart() & ring_mask_];
        const float b = ring_[ch][(pos.get_ipart() + 1) & ring_mask_];
        out[i] = ((b - a) * pos.get_frac() + a) * feedback_ + in[i];
        pos += step;
    }
    out[0] += dsp::anti_denormal;
}

void DelayLine::limit_delay_block(int ch, std::span<float> written) {
    const float level = limiter_detector_[ch].process_block(written);
    // One gain serves the whole piece: a level of 1.25 scales it by 0.8, and a level of 1 or less
    // leaves it alone.
    if (level > 1) {
        const float gain = 1 / level;
        for (float& sample : written) {
            sample *= gain;
        }
    }
}
