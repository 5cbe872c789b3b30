/*
 * Judges the whole effect by its sound: shift, mix, delay, envelope, LFO, connections, buffers,
 * reset and silence. A test sets up an EffectRig, renders tones, noise or clicks, and measures
 * level, frequency, onset or peak of the result, or compares two renders bit by bit. The rig keeps
 * its state between renders, so consecutive calls act as one long signal, and several tests rely
 * on that to look at one stretch of time after another.
 */
#include "effect/dsp/osc_lfo.h"
#include "presets/factory_programs.h"
#include "tests/effect/effect_rig.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using P = ParamIndex;
using test::amplitude_at;
using test::EffectRig;
using test::max_difference;
using test::Signal;
using test::sine;
using test::StereoSignal;

// The rate that EffectRig sets by itself; tests that need another call set_rate().
constexpr int rate = 48000;
constexpr double feedback_routing = static_cast<int>(Routing::feedback);
constexpr const char* busiest_program = "The clown and the lady";

// Leaves out the first half, where filters and envelope are still settling. This is only a view,
// so the signal must live as long as it is used.
std::span<const float> second_half(const Signal& signal) {
    return std::span(signal).last(signal.size() / 2);
}

// Different seeds make the channels differ, so that swapping or mixing them shows.
StereoSignal stereo_noise(std::size_t length) {
    return {test::noise(length, 0.5, 1), test::noise(length, 0.5, 2)};
}

/// Where the first echo of a click starts.
std::size_t echo_position(EffectRig& rig, std::size_t length) {
    rig.set({{P::delay_routing, feedback_routing}, {P::delay_feedback, 0.5}});
    Signal out = rig.render(test::impulse(length));
    // With feedback routing the click itself passes unchanged. It is taken out here, or onset()
    // would find it instead of the echo.
    EXPECT_EQ(std::exchange(out[0], 0), 1);
    // Unshifted, the all-pass chain takes one sample.
    return test::onset(out) - 1;
}

TEST(Shift, MovesAToneAndKeepsItsImageDown) {
    const struct { double tone, shift; } cases[] = {{1000, 100}, {1000, -100}, {200, 5000}, {15000, -5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shift);
        EffectRig rig({{P::amount, c.shift}});
        rig.set_rate(44100);
        const Signal out = rig.render(sine(c.tone, 44100, 22050));
        const auto level_db = [&](double freq) {
            // A shift below zero folds over: 200 Hz with an image at 200 - 5000 = -4800 Hz is
            // measured at 4800 Hz.
            return test::to_db(amplitude_at(second_half(out), std::abs(freq), 44100));
        };
        EXPECT_NEAR(level_db(c.tone + c.shift), 0, 0.05);
        EXPECT_LT(level_db(c.tone), -80);
        // The image comes from the phase error of the 90-degree pair and is about half that error
        // in radians: 0.7 degrees give 0.0061, or -44.3 dB.
        EXPECT_LT(level_db(c.tone - c.shift), -44);
        if (c.tone == 1000) {
            EXPECT_NEAR(level_db(c.tone - c.shift), -52, 1);
        }
    }
}

TEST(Shift, WorksAtEverySampleRate) {
    for (const int fs : {22050, 32000, 44100, 48000, 88200, 96000, 176400, 192000, 352800, 384000, 768000}) {
        EffectRig rig({{P::amount, 100}});
        rig.set_rate(fs);
        // An eighth of a second at each rate, so the measured half holds 62 periods of the tone
        // however high the rate is.
        const Signal out = rig.render(sine(1000, fs, fs / 8));
        EXPECT_NEAR(amplitude_at(second_half(out), 1100, fs), 1, 0.01) << fs;
        EXPECT_LT(test::to_db(amplitude_at(second_half(out), 900, fs)), -44) << fs;
    }
}

TEST(Shift, HighPassStaysStableWhenOversampled32Times) {
    EffectRig rig;
    // At 1411200 Hz the high-pass cutoff is a tiny fraction of the rate, which brings the poles
    // very close to the edge of stability.
    rig.set_rate(32 * 44100);
    EXPECT_LT(test::peak(rig.render(test::noise(100000))), 4);
}

TEST(Shift, DownwardsHighPassesWhatWouldFoldOverZero) {
    EffectRig rig({{P::amount, -1000}});
    const StereoSignal out = rig.render({sine(250, rate, 20000), sine(1200, rate, 20000)});
    // Magnitude of a second-order high-pass at `ratio` times its cutoff, which here is the 1000 Hz
    // of the shift. The 250 Hz tone would fold to 750 Hz and is held to 0.062; the 1200 Hz tone
    // lands on 200 Hz and keeps 0.82.
    const auto butterworth = [](double ratio) { return 1 / std::sqrt(1 + std::pow(ratio, -4)); };
    EXPECT_NEAR(amplitude_at(second_half(out[0]), 750, rate), butterworth(0.25), 0.002);
    EXPECT_NEAR(amplitude_at(second_half(out[1]), 200, rate), butterworth(1.2), 0.002);
}

TEST(Shift, GlidesToANewAmountIn50Milliseconds) {
    EffectRig rig;
    const Signal in = sine(8000, rate, 1200);
    // Gets the effect going at the old amount, so that the new one is glided to and not just taken
    // as the start.
    rig.render(in);
    rig.set({{P::amount, 1000}});
    // Each render lasts 25 ms, half the glide. The shift goes from 0 to 500 Hz in the first, with
    // a mean of 250, then from 500 to 1000 Hz with a mean of 750, and stays at 1000 in the third.
    for (const double mean : {8250, 8750, 9000}) {
        EXPECT_NEAR(test::frequency_of(rig.render(in, 24), rate), mean, 15);
    }
}

TEST(Mix, BlendsTheInputWithTheShiftedSignal) {
    EffectRig rig({{P::amount, 500}, {P::dry_wet, 0.25}});
    const Signal out = rig.render(sine(1000, rate, 10000));
    EXPECT_NEAR(amplitude_at(out, 1000, rate), 0.75, 0.002);
    EXPECT_NEAR(amplitude_at(out, 1500, rate), 0.25, 0.002);
}

TEST(Delay, EchoComesAfterItsBeatsInWholeSamples) {
    // The delay is beats * 60 / tempo * rate, rounded to the nearest sample: 0.75 beat at 120 BPM
    // is 0.375 s, and at 44100 Hz 16537.5 samples, which become 16538.
    const struct {
        float rate;
        double beats, tempo;
        std::size_t samples;
    } cases[] = {
        {44100, 0.75, 120, 16538},   {48000, 0.75, 120, 18000}, {22050, 1.0 / 128, 240, 43},
        {44100, 1.0 / 128, 240, 86}, {48000, 4, 60, 192000},    {384000, 4, 60, 1536000},
    };
    for (const auto& c : cases) {
        EffectRig rig({{P::delay_time, c.beats}, {P::tempo, c.tempo}});
        // Takes the parameters in at 48000 Hz, so that nothing but the new rate changes the delay.
        rig.render(test::noise(100));
        rig.set_rate(c.rate);
        EXPECT_EQ(echo_position(rig, c.samples + 100), c.samples);
    }
}

TEST(Delay, FollowsTheHostsTempo) {
    EffectRig rig({{P::delay_time, 0.25}});
    // Takes in the parameter's own tempo first, with which the echo would come after 6000 samples.
    // At the host's 200 BPM a quarter of a beat is 0.075 s, or 3600 samples.
    rig.render(Signal(100));
    rig.host.can_tempo = true;
    rig.effect.set_host_tempo(200);
    EXPECT_EQ(echo_position(rig, 4000), 3600u);
}

TEST(Delay, EachEchoIsShiftedOnceMoreAndRoutingDecidesWhatComesFirst) {
    for (const Routing routing : {Routing::feedback, Routing::direct}) {
        EffectRig rig({{P::amount, 300},
                       {P::delay_time, 0.25},
                       {P::delay_feedback, 0.5},
                       {P::delay_routing, static_cast<int>(routing)}});
        // Direct routing shifts before the first output, giving 1300, 1600 and 1900 Hz. Feedback
        // routing lets the input out as it is, giving 1000, 1300 and 1600 Hz.
        double freq = routing == Routing::direct ? 1300 : 1000;
        for (const double level : {1.0, 0.5, 0.25}) {
            // A quarter of a beat at 120 BPM is 6000 samples, so each render holds exactly one
            // pass. The tone goes in during the first only, and silence after it leaves the echoes
            // alone.
            const Signal out = rig.render(level == 1 ? sine(1000, rate, 6000) : Signal(6000));
            EXPECT_NEAR(amplitude_at(out, freq, rate), level, 0.003) << static_cast<int>(routing);
            freq += 300;
        }
    }
}

TEST(Delay, FeedbackRoutingWithoutFeedbackLeavesTheInputAlone) {
    EffectRig rig({{P::amount, 300}, {P::delay_time, 0.01}, {P::delay_routing, feedback_routing}});
    const StereoSignal in = stereo_noise(2000);
    // The mix is fully wet by default, so the dry path does not help here: the delay path itself
    // must return the input bit for bit.
    EXPECT_EQ(rig.render(in), in);
}

TEST(Delay, SuddenlyShortOneReadsNoOldAudio) {
    // The rings have 131072 samples, so the noise lies just ahead of the writing when the delay shortens.
    EffectRig rig({{P::delay_feedback, 1e-3}, {P::delay_routing, feedback_routing}});
    rig.set_rate(22050);
    rig.render(test::noise(1000));
    // Noise and silence together make 131072 samples, one full turn, so the next write falls on
    // the start of the noise.
    rig.render(Signal(131072 - 1000));
    // The new delay is about 86 samples. Full feedback makes any old noise that is read come out
    // at full level.
    rig.set({{P::delay_feedback, 1}, {P::delay_time, 1.0 / 128}});
    EXPECT_LT(test::peak(rig.render(Signal(512))), 1e-6);
}

TEST(Delay, KeepsItsEchoesWhenTheRateChangesWithoutAReset) {
    EffectRig rig({{P::delay_time, 0.25}, {P::delay_feedback, 0.5}, {P::delay_routing, feedback_routing}});
    rig.render(test::impulse(100));
    // Called on the effect directly because the rig's set_rate() would also reset it and wipe the
    // echo.
    rig.effect.set_sample_rate(2 * rate);
    // The delay of 0.125 s is 12000 samples at the new rate. The 100 samples already rendered
    // count towards it, and the all-pass chain adds one.
    EXPECT_EQ(test::onset(rig.render(Signal(13000))), 12000u - 100 + 1);
}

TEST(Delay, LimiterHoldsFullFeedbackAtFullScale) {
    EffectRig rig({{P::amount, 1},
                   {P::delay_time, 1.0 / 16},
                   {P::delay_feedback, 1},
                   {P::delay_routing, feedback_routing}});
    const Signal in = test::noise(2 * rate);
    const Signal out = rig.render(in);
    Signal echoes(in.size());
    // Feedback routing passes the input unchanged, so taking it away leaves the echoes alone.
    std::ranges::transform(out, in, echoes.begin(), std::minus());
    EXPECT_NEAR(test::rms(second_half(echoes)), 1, 0.03);
}

TEST(Envelope, ShiftsByItsAmountTimesTheMeanLevelOfBothChannels) {
    for (const double amount : {1000, -1000}) {
        EffectRig rig({{P::env_amount, amount}});
        const StereoSignal in{sine(4000, rate, 12000, 0.8), sine(4000, rate, 12000, 0.2)};
        const auto heard = [&] { return test::frequency_of(second_half(rig.render(in)[0]), rate); };
        // The level is an RMS value: the mean amplitude of 0.8 and 0.2 is 0.5, divided by the
        // square root of 2 gives 0.354, and the shift is 354 Hz up or down.
        EXPECT_NEAR(heard(), 4000 + amount * 0.5 / std::numbers::sqrt2, 2);
        rig.set({{P::env_amount, 0}});
        EXPECT_NEAR(heard(), 4000, 0.5);
    }
}

TEST(Envelope, RisesWithTheAttackAndFallsWithTheRelease) {
    EffectRig rig({{P::env_amount, 1000}, {P::env_attack, 0.01}, {P::env_release, 0.5}});
    // Returns the shift over the last 10 ms of a tone, which are 40 periods of 4000 Hz. Successive
    // calls continue from the envelope that the last one left.
    const auto shift_after = [&rig](int length, double amplitude) {
        const Signal out = rig.render(sine(4000, rate, length, amplitude));
        return test::frequency_of(std::span(out).last(480), rate) - 4000;
    };
    // A slow release makes it follow the peaks.
    const double top = shift_after(rate / 4, 1);
    EXPECT_NEAR(top, 950, 50);
    // The tone stays faintly on, since the shift can only be measured on something that sounds.
    // One second is two release times, yet the level only falls to exp(-1), which fits a decay of
    // exp(-2) in the squared level.
    EXPECT_NEAR(shift_after(rate, 0.01), top * std::exp(-1), 5);
}

TEST(Envelope, CannotDriveTheHighPassPastHalfTheSampleRate) {
    // Even the smallest amplitude has a level of about 3 / 1.414 = 2.12, which asks for a shift
    // near -15600 Hz, while half the rate is 11025 Hz.
    for (const double amplitude : {3.0, 4.0, 30.0}) {
        EffectRig rig({{P::amount, -5000}, {P::env_amount, -5000}});
        rig.set_rate(22050);
        const Signal out = rig.render(sine(1000, 22050, 10000, amplitude));
        EXPECT_LT(test::peak(second_half(out)), amplitude);
    }
}

TEST(Lfo, SwingsTheShiftInTimeWithTheTempo) {
    // Half the depth is 153.27 Hz. The square wave changes sides every quarter of a beat.
    EffectRig rig({{P::amount, 200}, {P::lfo_depth, 0.5}, {P::lfo_waveform, 2}, {P::lfo_period, 0.5}});
    for (const int tempo : {120, 75}) {
        rig.set({{P::tempo, tempo}});
        // One side of the square wave per render: 6000 samples at 120 BPM and 9600 at 75. The four
        // sides make two whole cycles, so the second tempo begins on the upper side again.
        const Signal in = sine(2000, rate, rate * 60 / tempo / 4);
        for (const double side : {1, -1, 1, -1}) {
            const Signal out = rig.render(in, 120);
            // Leaves out 500 samples at either end, where the shift is moving from one side to the
            // other.
            EXPECT_NEAR(test::frequency_of(std::span(out).subspan(500, in.size() - 1000), rate),
                        2200 + side * 153.27, 1)
                << tempo;
        }
    }
}

// A filter in front of the 90-degree pair follows the shift. When the LFO steps across zero its cutoff jumps
// between kilohertz and 20 Hz, which must not make a thump.
TEST(Lfo, StepsAcrossZeroMakeNoThump) {
    const Signal in = test::noise(2 * rate);
    // Sets the amount to zero, so the LFO alone swings the shift to both sides of zero. With a
    // depth of 0 nothing swings, which gives the yardstick.
    const auto loudest = [&](double shape, double depth) {
        EffectRig rig;
        rig.load("Simple Up");
        rig.set({{P::amount, 0}, {P::lfo_period, 0.5}, {P::lfo_waveform, shape}, {P::lfo_depth, depth}});
        return test::peak(rig.render(in));
    };
    const double still = loudest(0, 0);
    // The square jumps twice a cycle, the falling ramp once, from its lowest point back to its
    // highest.
    for (const auto shape : {dsp::OscLfo::Shape::square, dsp::OscLfo::Shape::ramp_down}) {
        EXPECT_LT(loudest(static_cast<int>(shape), 1), 1.5 * still) << static_cast<int>(shape);
    }
}

StereoSignal render_busy(const StereoSignal& in, bool stereo_in, bool stereo_out) {
    EffectRig rig;
    rig.load("Soft plastic nail");
    rig.host.stereo_in = stereo_in;
    rig.host.stereo_out = stereo_out;
    // Blocks of 333 samples do not divide the signal evenly, so the last one is shorter.
    return rig.render(in, 333);
}

// The mono path runs the filters sample by sample, the stereo path as vectors.
TEST(Pins, MonoConnectionsSoundExactlyLikeTheSameSignalOnBothChannels) {
    const StereoSignal in = stereo_noise(10000);
    Signal mean(in[0].size());
    std::ranges::transform(in[0], in[1], mean.begin(), [](float l, float r) { return (l + r) / 2; });
    const Signal untouched(mean.size(), EffectRig::untouched);
    const Signal from_left = render_busy({in[0], in[0]}, true, true)[1];
    const Signal from_mean = render_busy({mean, mean}, true, true)[1];

    // With a mono input the right signal must not count at all, and both outputs carry the same
    // result.
    EXPECT_TRUE(render_busy(in, false, true) == (StereoSignal{from_left, from_left}));
    EXPECT_TRUE(render_busy(in, false, false) == (StereoSignal{from_left, untouched}));
    // With a mono output the effect works on the mean of both inputs and must leave the right
    // buffer alone.
    EXPECT_TRUE(render_busy(in, true, false) == (StereoSignal{from_mean, untouched}));
}

TEST(Pins, ChannelsDoNotLeakIntoEachOther) {
    EffectRig rig;
    rig.load("Soft plastic nail");
    // The left channel is busy with a full program, so whatever appears on the right can only have
    // crossed over.
    EXPECT_LT(test::peak(rig.render({test::noise(5000), Signal(5000)})[1]), 1e-12);
}

TEST(Buffers, InPlaceAndAddingGiveWhatSeparateBuffersGive) {
    // The sources name the buffer that each input reads, while the outputs write to buffers 0 and
    // 1. When crossed, writing one output destroys the other channel's input, so both inputs have
    // to be read before either output is written.
    const struct {
        const char* what;
        bool stereo_in;
        int left_source, right_source;
    } cases[] = {
        {"straight", true, 0, 1}, {"crossed", true, 1, 0}, {"one buffer", true, 0, 0}, {"mono", false, 0, 0}};
    const EffectRig::Settings settings{{P::amount, 300}, {P::dry_wet, 0.5}};
    const StereoSignal in = stereo_noise(1000);
    for (const auto& c : cases) {
        for (const bool adding : {false, true}) {
            StereoSignal expected = EffectRig(settings).render({in[c.left_source], in[c.right_source]});
            // process_adding() keeps what the output buffer held, which is the input signal here,
            // so that is added to the expected result.
            for (int ch = 0; adding && ch < 2; ++ch) {
                std::ranges::transform(expected[ch], in[ch], expected[ch].begin(), std::plus());
            }

            EffectRig rig(settings);
            rig.host.stereo_in = c.stereo_in;
            StereoSignal buffers = in;
            const float* const inputs[] = {buffers[c.left_source].data(), buffers[c.right_source].data()};
            float* const outputs[] = {buffers[0].data(), buffers[1].data()};
            // Both methods take the same arguments, so one call serves for replacing and adding.
            const auto process = adding ? &VeltraneDsp::process_adding : &VeltraneDsp::process_replacing;
            (rig.effect.*process)(outputs, inputs, 1000, false);
            EXPECT_TRUE(buffers == expected) << c.what << (adding ? ", adding" : "");
        }
    }
}

TEST(Buffers, SampleThatCannotBeAudioCountsAsSilence) {
    using Limits = std::numeric_limits<float>;
    StereoSignal in = stereo_noise(5000);
    // The reference has true silence at the sample that is damaged below, so equality means that
    // the bad value was taken as zero and left no trace in any later sample.
    in[1][100] = 0;
    for (const bool stereo_out : {true, false}) {
        const StereoSignal expected = render_busy(in, true, stereo_out);
        // The last two are finite, so a check for NaN and infinity alone would let them through.
        for (const float bad : {Limits::quiet_NaN(), -Limits::infinity(), Limits::max(), 1e20f}) {
            StereoSignal damaged = in;
            damaged[1][100] = bad;
            EXPECT_TRUE(render_busy(damaged, true, stereo_out) == expected) << bad;
        }
    }
}

TEST(Reset, SilencesEveryTail) {
    EffectRig rig;
    rig.load(busiest_program);
    // Noise at amplitude 4 fills delay, filters and envelope with large values, so a remainder
    // would stand far above the limit.
    rig.render(test::noise(20000, 4));
    rig.effect.reset();
    for (const Signal& out : rig.render({Signal(20000), Signal(20000)})) {
        EXPECT_LT(test::peak(out), 1e-12);
    }
}

TEST(Reset, RestartsTheLfoAndTheEnvelopeButNotTheOscillator) {
    EffectRig rig;
    rig.load(busiest_program);
    const Signal in = sine(3000, rate, 3000);
    const Signal first = rig.render(in);
    rig.effect.reset();
    const Signal second = rig.render(in);
    // The same mean frequency shows that LFO and envelope ran the same course again; the clear
    // difference between the signals below shows that the oscillator's phase did not start over.
    EXPECT_NEAR(test::frequency_of(second, rate), test::frequency_of(first, rate), 2);
    EXPECT_GT(max_difference(first, second), 0.1);
}

TEST(Silence, TailsDieAwayWithoutDenormalNumbers) {
    for (const char* program : {"Simple Up", "Simple Down", "Cheeseburger help", busiest_program}) {
        EffectRig rig;
        rig.load(program);
        // A short release and delay let the tails of every program fade within the three seconds
        // rendered below.
        rig.set({{P::env_release, 0.02}, {P::delay_time, 0.05}});
        rig.render(test::noise(5000));
        // Cleared after the noise, so the flag tells only of the decay.
        std::feclearexcept(FE_UNDERFLOW);
        const Signal out = rig.render(Signal(3 * rate));
        EXPECT_FALSE(std::fetestexcept(FE_UNDERFLOW)) << program;
        EXPECT_LT(test::peak(std::span(out).last(1000)), 1e-12) << program;
    }
}

TEST(FactoryPrograms, EachSoundsAndStaysBounded) {
    // One rig plays all the programs in turn without a reset, so each also has to cope with the
    // tails of the one before.
    EffectRig rig;
    const Signal in = test::noise(rate);
    for (const presets::FactoryProgram& program : presets::factory_programs) {
        rig.load(program.name);
        const Signal out = rig.render(in);
        // The upper limit catches feedback that runs away, the lower one a program that comes out
        // silent.
        EXPECT_LT(test::peak(out), 16) << program.name;
        EXPECT_GT(test::rms(out), 0.2) << program.name;
    }
}

} // namespace
