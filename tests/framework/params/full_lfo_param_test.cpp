#include "tests/framework/params/lfo_fixture.h"
#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

#include <array>

namespace mppi {
namespace {

class FullLfoParamTest : public testing::Test, protected test::LfoFixture {};

constexpr double hertz_tolerance = 0.1;

/// "name: value unit"
std::string describe(const NormalizedParamInterface& param) {
    std::array<char, 32> name{};
    std::array<char, 32> value{};
    std::array<char, 32> unit{};
    param.get_name(name);
    param.get_text(value);
    param.get_unit(unit);
    return std::string(name.data()) + ": " + value.data() + " " + unit.data();
}

TEST_F(FullLfoParamTest, AddsThreeParametersNamedAfterTheBase) {
    dsp.get_time_unit().set_unit(TimeUnit::Unit::beats);
    ASSERT_EQ(dsp.get_nbr_params(), 4);
    EXPECT_EQ(describe(period()), "Amount LFO Per: 1 beat");
    EXPECT_EQ(describe(depth()), "Amount LFO Amt: 0.00 %");
    EXPECT_EQ(describe(waveform()), "Amount LFO WF: Sine ");
    EXPECT_EQ(period().get_nrm_val(), 0.42857143F);
    EXPECT_EQ(depth().get_group(), 1);
    EXPECT_EQ(period().get_group(), 2);
    EXPECT_EQ(waveform().get_group(), 3);

    dsp.get_time_unit().set_unit(TimeUnit::Unit::seconds);
    depth().set_nrm_val(1);
    waveform().set_nrm_val(0.7777778F);
    EXPECT_EQ(describe(period()), "Amount LFO Per: 0.5000 s");
    EXPECT_EQ(describe(depth()), "Amount LFO Amt: 100.0 %");
    EXPECT_EQ(describe(waveform()), "Amount LFO WF: Random ");
}

TEST_F(FullLfoParamTest, TypedValuesStayInRange) {
    dsp.get_time_unit().set_unit(TimeUnit::Unit::beats);
    EXPECT_EQ(period().conv_str_to_nat("1/4"), 0.25);
    EXPECT_EQ(period().conv_str_to_nat("1000 s"), 256);
    EXPECT_EQ(period().conv_str_to_nat("0"), 0.015625);
    EXPECT_EQ(period().conv_str_to_nat("-1"), std::nullopt);
    EXPECT_EQ(depth().conv_str_to_nat("25"), 0.25);
    EXPECT_EQ(depth().conv_str_to_nat("150"), 1);
    EXPECT_EQ(depth().conv_str_to_nat("nan"), std::nullopt);
    EXPECT_EQ(waveform().conv_str_to_nat("Sine"), std::nullopt);
}

TEST_F(FullLfoParamTest, GlidesToTheBaseAndThenFallsQuiet) {
    amount().set_nat_val(1000);
    EXPECT_TRUE(moved.test_and_clear());
    EXPECT_EQ(lfo.get_output(), 0);

    EXPECT_NEAR(advance(25), 250, hertz_tolerance);
    EXPECT_TRUE(moved.test_and_clear());
    EXPECT_EQ(advance(100), 1000);
    EXPECT_TRUE(moved.test_and_clear());
    EXPECT_EQ(advance(100), 1000);
    EXPECT_FALSE(moved.is_set());
}

TEST_F(FullLfoParamTest, FollowsPeriodTempoAndWaveform) {
    depth().set_nat_val(0.5);
    EXPECT_NEAR(advance(125), 500, hertz_tolerance);
    period().set_nat_val(2);
    EXPECT_NEAR(advance(500), -500, hertz_tolerance);
    dsp.get_time_unit().set_tempo(240);
    dsp.update_lfo_tempo();
    EXPECT_NEAR(advance(250), 500, hertz_tolerance);
    waveform().set_nat_val(static_cast<int>(::dsp::OscLfo::Shape::ramp_up));
    EXPECT_NEAR(advance(0), -250, hertz_tolerance);
}

TEST_F(FullLfoParamTest, OutputStopsAtTheLimit) {
    depth().set_nat_val(1);
    for (const double sign : {1, -1}) {
        amount().set_nat_val(sign * 4500);
        lfo.update_value();
        EXPECT_EQ(advance(sign > 0 ? 125 : 375), sign * 5000);
    }
}

TEST_F(FullLfoParamTest, CycleRestarts) {
    depth().set_nat_val(1);
    advance(60);
    dsp.get_lfos()[0]->retrigger(0.5F);
    EXPECT_NEAR(advance(125), -1000, hertz_tolerance) << "at the phase of a retrigger";

    depth().set_nat_val(0);
    EXPECT_EQ(advance(60), 0);
    depth().set_nat_val(1);
    EXPECT_NEAR(advance(125), 1000, hertz_tolerance) << "after a depth of 0";

    depth().set_nat_val(0);
    lfo.retrigger(0.5F);
    advance(1);
    amount().set_nat_val(0);
    advance(1);
    depth().set_nat_val(1);
    EXPECT_NEAR(advance(125), 1000, hertz_tolerance) << "after any write at a depth of 0";

    amount().set_nat_val(200);
    lfo.update_value();
    EXPECT_NEAR(lfo.get_output(), 200, hertz_tolerance) << "in update_value, which also ends the glide";
}

TEST_F(FullLfoParamTest, DefaultStateTakesEffectAtOnce) {
    for (int index = 0; index < dsp.get_nbr_params(); ++index) {
        dsp.use_param(index).set_nrm_val(0.9F);
    }
    advance(10);

    lfo.set_default_state(100);

    EXPECT_EQ(lfo.get_output(), 100);
    EXPECT_EQ(advance(10), 100);
    EXPECT_EQ(period().get_nat(), 1);
    EXPECT_EQ(waveform().get_nat(), 0);
}

TEST_F(FullLfoParamTest, WritingAndProcessingAllocateNothing) {
    const test::AllocationCounter allocations;
    for (int index = 0; index < dsp.get_nbr_params(); ++index) {
        dsp.use_param(index).set_nrm_val(0.9F);
    }
    advance(256);
    lfo.update_value();
    EXPECT_EQ(allocations.count(), 0U);
}

} // namespace
} // namespace mppi
