#pragma once

#include "effect/dsp/rms_detector.h"
#include "effect/dsp/stereo.h"

#include <span>
#include <vector>

/// The feedback delay of both channels, with a limiter that keeps the loop's level at 1 or below.
///
/// For each sub-block: read each channel, write each channel, then `advance_write_pos`. Audio thread only.
class DelayLine {
public:
    DelayLine();

    /// Makes room for the longest delay at this rate. Returns false, with nothing changed, when that much
    /// memory cannot be had.
    bool resize_delay_lines(float sample_freq);

    /// In seconds. The next sub-block moves the tap there.
    void set_delay(float time);

    /// From 0 to 1.
    void set_feedback(double feedback);
    bool is_feedback_active() const { return fdbk_active_; }

    /// The longest sub-block that reads only what earlier ones have written.
    int get_max_sub_block() const;

    /// `out` = `in` + the delayed signal times the feedback.
    void read_delay(int ch, std::span<float> out, std::span<const float> in) const;
    void write_delay(int ch, std::span<const float> block);
    void advance_write_pos(int len);

    /// Silences the line and puts the tap at its place at once.
    void clear_buffers();

private:
    void update_delay_len();
    int tap(int delay_len) const { return (write_pos_ - delay_len) & ring_mask_; }
    int get_ring_size() const { return ring_mask_ + 1; }

    void read_delay_fixed(int ch, std::span<float> out, std::span<const float> in) const;
    void read_delay_xfade(int ch, std::span<float> out, std::span<const float> in) const;
    void read_delay_sweep(int ch, std::span<float> out, std::span<const float> in) const;
    void limit_delay_block(int ch, std::span<float> written);

    dsp::Stereo<std::vector<float>> ring_;
    dsp::Stereo<dsp::RmsDetector> limiter_detector_;
    int ring_mask_ = 0; ///< The rings' size, a power of two, minus 1.
    int write_pos_ = 0;

    float sample_freq_ = 0;
    float delay_time_ = 0;
    int delay_len_ = 1;
    int delay_len_prev_ = 1; ///< That of the previous sub-block.

    float feedback_ = 0;
    bool fdbk_active_ = false;
};
