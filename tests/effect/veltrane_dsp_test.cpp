/*
 * Plays the host of the effect and checks what a host can observe, from descriptions and tempo to
 * sound and memory use. Apart from the first, each test builds its own EffectRig, which joins the
 * effect to a host with settable flags, so no state passes between tests. Sound goes through
 * render or straight to the process methods. A Bare rig leaves the call of init to the test.
 */
#include "effect/veltrane_dsp.h"

#include "framework/midi/midi_mgr.h"
#include "framework/presets/program_slot.h"
#include "tests/effect/effect_rig.h"
#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using P = ParamIndex;
using test::EffectRig;
using test::Signal;

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();

TEST(VeltraneDsp, DescribesItself) {
    const VeltraneDsp effect;
    EXPECT_EQ(effect.get_num_info("plugin_version"), 1.4);
    EXPECT_EQ(effect.get_num_info("can_mono"), 1);
    EXPECT_EQ(effect.get_num_info("hide_parameters"), 0);
    EXPECT_EQ(effect.get_str_info("plugin_name"), "Veltrane");
    EXPECT_EQ(effect.get_str_info("manufacturer"), "Quarvel");
    EXPECT_EQ(effect.get_str_info("plugin_category"), "effect");
    EXPECT_EQ(effect.get_str_info("Plugin_name"), "");
    EXPECT_EQ(effect.get_input_bus(0).get_channel_name(1), "Right input");
    EXPECT_EQ(effect.get_output_bus(0).get_channel_name(0), "Left output");
}

TEST(VeltraneDsp, ProgramsTravelAsValuesAndEqualOnesDisturbNothing) {
    EffectRig source;
    source.load("No comment");
    mppi::ProgramSlot program;
    source.effect.get_param_values(program);
    ASSERT_EQ(program.get_nbr_params(), P::count);

    EffectRig rig;
    rig.effect.set_param_values(program);
    mppi::NotificationFlag changed;
    for (int index = 0; index < P::count; ++index) {
        EXPECT_EQ(rig.effect.use_param(index).get_nat(), source.effect.use_param(index).get_nat()) << index;
        // The listeners come after the first transfer, so the flag can be set only by the second
        // one, whose values are already in place.
        rig.effect.use_param(index).set_listener(&changed);
    }
    rig.effect.set_param_values(program);
    EXPECT_FALSE(changed.is_set());
}

TEST(VeltraneDsp, HostTempoIsFoldedIntoRangeOrIgnored) {
    // A tempo outside 60 to 240 is doubled or halved until it fits: 30 becomes 60, and 500 goes
    // through 250 to 125. Zero, negative, infinite and NaN tempos leave the 120 of a new rig, as
    // does the tiny step to 120.00005.
    const std::pair<float, double> cases[] = {
        {30, 60}, {500, 125}, {240, 240},      {133.25f, 133.25},   {120.00005f, 120},
        {0, 120}, {-90, 120}, {infinity, 120}, {not_a_number, 120},
    };
    for (const auto& [tempo, shown] : cases) {
        EffectRig rig;
        rig.host.can_tempo = true;
        rig.effect.set_host_tempo(tempo);
        EXPECT_EQ(rig.effect.use_param(P::tempo).get_nat(), shown) << tempo;
    }
}

TEST(VeltraneDsp, TempoParameterRulesUntilTheHostHasATempo) {
    EffectRig rig({{P::tempo, 90}});
    EXPECT_EQ(rig.effect.get_time_unit().get_tempo(), 90);

    rig.host.can_tempo = true;
    rig.effect.set_host_tempo(150);
    rig.set({{P::tempo, 70}});
    EXPECT_EQ(rig.effect.get_time_unit().get_tempo(), 150);
    // The 70 had no effect; the parameter shows the host's 150, as (150 - 60) / (240 - 60) = 0.5.
    EXPECT_EQ(rig.effect.use_param(P::tempo).get_nrm_val(), 0.5f);
}

TEST(VeltraneDsp, RunsAt44100HzUntilItIsGivenAUsableRate) {
    const Signal in = test::noise(10000);
    EffectRig expected;
    expected.load("No comment");
    expected.set_rate(44100);

    EffectRig rig(EffectRig::Bare{});
    rig.effect.init();
    rig.effect.set_default_state();
    rig.load("No comment");
    // Each of these must be refused. If one were taken, the output would no longer match the rig
    // set to 44100 sample for sample.
    for (const float rate : {0.0f, -48000.0f, 1e-40f, 1e9f, 3e38f, infinity, not_a_number}) {
        rig.set_rate(rate);
    }
    EXPECT_EQ(test::max_difference(rig.render(in), expected.render(in)), 0);
}

TEST(VeltraneDsp, ModulationSlotRestartsTheLfo) {
    // Half a cycle through slot 12 turns the upward shift of the 12000 Hz sine downward, so the
    // peak lies at 7000 Hz instead of 17000 Hz. Phase 1 wraps to the start, and slots 11 and 13
    // leave the LFO alone.
    const struct {
        int index;
        float phase;
        double shift;
    } cases[] = {{12, 0.5f, -5000}, {12, 1, 5000}, {11, 0.5f, 5000}, {13, 0.5f, 5000}};
    for (const auto& c : cases) {
        EffectRig rig({{P::lfo_depth, 1}, {P::lfo_waveform, 2}});
        rig.effect.set_mod_value(c.index, c.phase);
        const Signal out = rig.render(test::sine(12000, 48000, 4000));
        EXPECT_GT(test::amplitude_at(out, 12000 + c.shift, 48000), 0.9) << c.index << ", " << c.phase;
    }
}

TEST(VeltraneDsp, BindsItsModulationSlotWhenTheHostHasMidi) {
    EffectRig rig(EffectRig::Bare{});
    // The flag must be set before init, which makes the bindings.
    rig.host.has_midi = true;
    rig.effect.init();
    const mppi::MidiMgr& midi = *rig.effect.get_host()->get_midi_mgr();
    EXPECT_EQ(midi.get_binding(5), (mppi::CtrlId{mppi::CtrlId::nrpn, 5}));
    EXPECT_EQ(midi.get_binding(12), (mppi::CtrlId{mppi::CtrlId::nrpn, 12}));
    EXPECT_FALSE(midi.is_param_bound(13));
}

TEST(VeltraneDsp, OutputIsSilentOnlyWithASilentInputAndNoFeedback) {
    EffectRig rig;
    float sample = 0;
    float* const buffers[] = {&sample, &sample};
    EXPECT_TRUE(rig.effect.process_replacing(buffers, buffers, 1, true));
    EXPECT_FALSE(rig.effect.process_replacing(buffers, buffers, 1, false));
    // With feedback, older sound may still circulate in the delay, so a silent input no longer
    // proves a silent output.
    rig.set({{P::delay_feedback, 0.1}});
    EXPECT_FALSE(rig.effect.process_adding(buffers, buffers, 1, true));
}

TEST(VeltraneDsp, EmptyBlockTouchesNoBuffer) {
    EffectRig rig;
    EXPECT_TRUE(rig.effect.process_replacing(nullptr, nullptr, 0, true));
    EXPECT_TRUE(rig.effect.process_replacing(nullptr, nullptr, -1, true));
}

TEST(VeltraneDsp, NothingThatTheAudioThreadDoesAllocates) {
    EffectRig rig;
    rig.host.can_tempo = true;
    mppi::ProgramSlot program;
    rig.effect.get_param_values(program);
    Signal left = test::noise(1000);
    Signal right = left;
    float* const buffers[] = {left.data(), right.data()};

    // Counting starts once the rig, program and signals exist, as their set-up may allocate.
    const test::AllocationCounter allocations;
    for (int index = 0; index < P::count; ++index) {
        rig.host.stereo_out = index % 2 == 0;
        rig.effect.use_param(index).set_nrm_val(0.9f);
        rig.effect.process_replacing(buffers, buffers, 1000, false);
    }
    rig.effect.set_host_tempo(99);
    rig.effect.process_adding(buffers, buffers, 1000, false);
    rig.effect.set_program_name("A name that is too long for a short string");
    rig.effect.set_param_values(program);
    rig.effect.reset();
    rig.effect.process_replacing(buffers, buffers, 1000, false);
    EXPECT_EQ(allocations.count(), 0u);
}

TEST(VeltraneDsp, NeedsLessThanThreeMegabytesAt48000Hz) {
    // Here the counter comes first and the rig goes on the heap, so the size of the object itself
    // counts too.
    const test::AllocationCounter allocations;
    const auto rig = std::make_unique<EffectRig>();
    EXPECT_LT(allocations.bytes(), 3'000'000u);
}

} // namespace
