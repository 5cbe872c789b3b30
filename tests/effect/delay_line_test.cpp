#include "effect/delay_line.h"

#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using test::Signal;

/// A delay at 1024 Hz, where the ring has 8192 samples. What is written is the running sample number over
/// `scale`, so that what is read tells where it was read.
class CountingDelay {
public:
    static constexpr int ring_size = 8192;

    explicit CountingDelay(int delay) {
        line_.resize_delay_lines(rate);
        line_.set_feedback(1);
        set_delay(delay);
        line_.clear_buffers();
    }

    void set_delay(int delay) { line_.set_delay(delay / rate); }

    /// How many samples old each sample read is, over one sub-block of at most `len`.
    Signal run_sub_block(int len) {
        len = std::min(len, line_.get_max_sub_block());
        Signal ages(len);
        Signal written(len);
        line_.read_delay(1, ages, written);
        for (int i = 0; i < len; ++i, ++now_) {
            ages[i] = now_ - ages[i] * scale;
            written[i] = now_ / scale;
        }
        line_.write_delay(1, written);
        line_.advance_write_pos(len);
        return ages;
    }

    void run_until(int time) {
        while (now_ < time) {
            run_sub_block(time - now_);
        }
    }

private:
    static constexpr float rate = 1024;
    static constexpr float scale = 32768;

    DelayLine line_;
    int now_ = 0;
};

// Fading between two taps on a straight line and sweeping from one to the other read the same values.
TEST(DelayLine, TapMovesEvenlyWithinOneSubBlockAndReadsOnlyThePast) {
    const struct {
        const char* what;
        int from, to, sub_block;
    } cases[] = {
        {"steady", 300, 300, 256},
        {"longest", 4096, 4096, 256},
        {"sweep closer", 700, 400, 256},
        {"sweep backwards", 300, 700, 256},
        {"sweep to a short delay", 60, 43, 43},
        {"sweep from a short delay", 43, 60, 43},
        {"fade to a short delay", 4000, 43, 43},
        {"fade from a short delay", 43, 4000, 43},
    };
    for (const auto& c : cases) {
        // The writing, the old tap and the new tap each meet the ring's end once.
        for (const int lead : {0, c.from, c.to}) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << lead);
            CountingDelay delay(c.from);
            delay.run_until(CountingDelay::ring_size - 20 + lead);
            delay.set_delay(c.to);

            Signal expected(c.sub_block);
            for (int i = 0; i < c.sub_block; ++i) {
                expected[i] = c.from + (c.to - c.from) * static_cast<float>(i) / c.sub_block;
            }
            EXPECT_LT(test::max_difference(delay.run_sub_block(1000), expected), 0.05);
            EXPECT_EQ(delay.run_sub_block(1000), Signal(std::min(c.to, 256), c.to));
        }
    }
}

TEST(DelayLine, SmallChangeBendsThePitchAndLargeOneDoesNot) {
    constexpr float rate = 32768;
    const Signal tone = test::sine(2048, rate, 2048, 0.5);
    for (const auto& [shorter_by, freq] : {std::pair{256, 4096}, {496, 6016}, {512, 2048}}) {
        DelayLine line;
        line.resize_delay_lines(rate);
        line.set_feedback(0.5);
        line.set_delay(1024 / rate);
        line.write_delay(0, tone);
        line.advance_write_pos(2048);

        line.set_delay((1024 - shorter_by) / rate);
        Signal out(256);
        line.read_delay(0, out, Signal(256));
        EXPECT_NEAR(test::amplitude_at(out, freq, rate), 0.25, 0.01) << shorter_by;
    }
}

TEST(DelayLine, LimiterReactsWithinMillisecondsAndOnlyInTheLoudChannel) {
    constexpr float rate = 48000;
    DelayLine line;
    line.resize_delay_lines(rate);
    line.set_feedback(1);
    line.set_delay(256 / rate);
    line.write_delay(0, Signal(256, 2));
    line.write_delay(1, Signal(256, 0.9f));
    line.advance_write_pos(256);

    // After these 5 ms the detector has reached 67 % of the power.
    for (const auto& [ch, level] : {std::pair{0, 1.22}, {1, 0.9}}) {
        Signal out(256);
        line.read_delay(ch, out, Signal(256));
        EXPECT_NEAR(test::peak(out), level, 0.01) << ch;
    }
}

} // namespace
