/*
 * Starts a plug-in instance from typed parameter texts, plays one generated signal through it and
 * measures what comes out: the level at a frequency, the frequency itself, the onset of an echo or
 * the RMS. start() has to come before play(), which uses the instance made there. play() returns
 * the left output and leaves the right one in the fixture, for tests that compare the channels.
 */
#include "effect/param_index.h"
#include "tests/plugin/win32/library_fixture.h"
#include "tests/support/signals.h"

// The sound of the release libraries, set up by typed values as a user would. The native tests measure it in
// more detail, but not as this compiler optimises it.
namespace {

using test::Signal;
using Settings = std::initializer_list<std::pair<int, const char*>>;

constexpr int rate = 48000;

class Sound : public test::LibraryTest {
protected:
    /// Starts a new instance from "Simple Up": all wet, direct, and without LFO, envelope or feedback.
    void start(Settings settings, const host::Workstation& workstation = {.sample_rate = rate}) {
        // Replaces the instance of an earlier start(), so each round of a loop begins with a fresh
        // one.
        instance_.emplace(library_, workstation);
        for (const auto& [index, text] : settings) {
            ASSERT_TRUE(instance_->type_parameter(index, text)) << text;
        }
        instance_->set_format(workstation.sample_rate, workstation.block_size);
    }

    /// Feeds both channels and gives the left one.
    Signal play(Signal signal) {
        // Both channels are overwritten in place. The parameter is a copy, so the caller's input
        // stays as it was and can be compared with the output.
        right_ = signal;
        instance_->process(signal, right_);
        return signal;
    }

    // In decibels, where a sine of amplitude 1 gives 0. Only the second half counts, which leaves
    // out whatever happens while the sound starts.
    static double level(const Signal& signal, double freq, double sample_rate = rate) {
        return test::to_db(test::amplitude_at(std::span(signal).last(signal.size() / 2), freq, sample_rate));
    }

    std::optional<host::Instance> instance_;
    Signal right_;
};

TEST_P(Sound, ToneMovesUpOrDownAtEveryRate) {
    for (const int sample_rate : {22050, 44100, 48000, 96000, 192000, 384000}) {
        for (const int shift : {100, -100}) {
            SCOPED_TRACE(testing::Message() << shift << " Hz at " << sample_rate);
            // The temporary string lives until start() returns, so the pointer from c_str() holds
            // for the whole call.
            start({{ParamIndex::amount, std::to_string(shift).c_str()}},
                  {.sample_rate = static_cast<float>(sample_rate)});
            const Signal out = play(test::sine(1000, sample_rate, sample_rate));
            EXPECT_NEAR(level(out, 1000 + shift, sample_rate), 0, 0.1);
            EXPECT_LT(level(out, 1000 - shift, sample_rate), -40);
            EXPECT_EQ(right_, out);
        }
    }
}

TEST_P(Sound, MonoHostGetsTheLeftChannelAndKeepsTheRight) {
    start({{ParamIndex::amount, "100"}}, {.sample_rate = rate, .mono = true});
    const Signal tone = test::sine(1000, rate, rate);
    EXPECT_NEAR(level(play(tone), 1100), 0, 0.1);
    EXPECT_EQ(right_, tone);
}

TEST_P(Sound, FeedbackRoutingPassesTheInputAndEchoesOnTheHostsBeat) {
    start({{ParamIndex::delay_routing, "Feedback"},
           {ParamIndex::delay_time, "1/2"},
           {ParamIndex::delay_feedback, "50"}},
          {.sample_rate = rate, .tempo = 150});
    const Signal out = play(test::impulse(20000));
    // At 150 BPM a beat lasts 0.4 s, or 19200 samples at 48000 Hz.
    constexpr int half_a_beat = 9600;
    EXPECT_EQ(out[0], 1);
    // The search skips sample 0, where the direct impulse is, and the 1 added counts the distance
    // from there again.
    EXPECT_NEAR(1 + test::onset(std::span(out).subspan(1)), half_a_beat, 1);
}

TEST_P(Sound, LimiterHoldsFullFeedback) {
    // Unchecked, the power of 1/3 that each of the 320 rounds adds would end near an RMS of 10.
    start({{ParamIndex::delay_time, "1/16"}, {ParamIndex::delay_feedback, "100"}});
    const Signal out = play(test::noise(10 * rate));
    EXPECT_NEAR(test::rms(std::span(out).last(rate)), 1.2, 0.3);
}

TEST_P(Sound, EnvelopeShiftsByTheInputsLevel) {
    start({{ParamIndex::amount, "0"}, {ParamIndex::env_amount, "1000"}});
    const Signal tone = test::sine(2000, rate, rate, 0.5);
    const Signal out = play(tone);
    // A sine of amplitude 0.5 has an RMS of about 0.354, so the tone should land near 2354 Hz.
    EXPECT_NEAR(test::frequency_of(std::span(out).last(rate / 2), rate), 2000 + 1000 * test::rms(tone), 3);
}

TEST_P(Sound, SquareLfoShiftsUpThenDown) {
    start({{ParamIndex::amount, "0"}, {ParamIndex::lfo_period, "2"}, {ParamIndex::lfo_depth, "50"}});
    instance_->set_parameter(ParamIndex::lfo_waveform, 2.0F / 9);
    const Signal out = play(test::sine(2000, rate, rate));
    constexpr double excursion = 153.27;
    // The two windows cover samples 6000 to 18000 and 30000 to 42000, the middle of each half of
    // the sound, away from its ends and from the jump between up and down.
    EXPECT_NEAR(test::frequency_of(std::span(out).subspan(rate / 8, rate / 4), rate), 2000 + excursion, 1);
    EXPECT_NEAR(test::frequency_of(std::span(out).subspan(5 * rate / 8, rate / 4), rate), 2000 - excursion,
                1);
}

INSTANTIATE_TEST_SUITE_P(, Sound, testing::ValuesIn(test::releases), test::release_name);

} // namespace
