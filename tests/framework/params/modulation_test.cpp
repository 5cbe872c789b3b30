#include "framework/params/lfo_params.h"
#include "framework/params/mod_curve.h"

#include <gtest/gtest.h>

namespace mppi {
namespace {

TEST(ModCurve, GivesEachShapeBothWays) {
    // At 0.4375, and from -1 to 1 at 0.28125, which is as far below the middle.
    const struct {
        double unipolar;
        double bipolar;
    } shapes[] = {
        {0.4375, -0.4375},
        {0.683594, -0.683594},
        {0.899887, -0.899887},
        {0.191406, -0.191406},
        {0.036636, -0.036636},
        {0.406738, -0.406738},
        {0.15625, -0.15625},
        {1, -1},
        {0, 0},
        {0.25, -0.5},
        {0.4375, -0.5},
        {0.375, -0.4375},
        {8.0 / 12, -1},
    };
    int curve = 0;
    for (const auto& shape : shapes) {
        EXPECT_NEAR(apply_mod_curve(curve, 0.4375), shape.unipolar, 1e-6) << curve;
        EXPECT_NEAR(apply_mod_curve(curve + 13, 0.28125), shape.bipolar, 1e-6) << curve + 13;
        ++curve;
    }
    EXPECT_EQ(apply_mod_curve(7, 0.125), 0.5);
    EXPECT_EQ(apply_mod_curve(21, 0.9375), 0.5);
    EXPECT_EQ(apply_mod_curve(13, 0.5), 0);
    EXPECT_EQ(apply_mod_curve(26, 1), 0);
    EXPECT_EQ(apply_mod_curve(-1, 1), 0);
}

class ModulationTest : public testing::Test, protected ModSourceInterface {
protected:
    ModulationTest() {
        param.init_named(0.25, 0, "Amount");
        param.set_amount(0.5F);
        param.set_listener(&listener);
        param.set_extra_listener(&extra_listener);
    }

    float get_value() const override { return value_; }
    int get_sample_index() const override { return sample_index_; }

    void modulate(float value, int sample_index) {
        value_ = value;
        sample_index_ = sample_index;
        param.use_mod_dest(0).set_source(this);
    }

    ParamLfoDepth param;
    NotificationFlag listener;
    NotificationFlag extra_listener;

private:
    float value_ = 0;
    int sample_index_ = -1;
};

TEST_F(ModulationTest, SourceMovesTheValueThroughCurveAndAmount) {
    EXPECT_EQ(param.get_mod_dest(0).get_name(), "Amount LFO Amt");
    EXPECT_EQ(param.get_nat_val(-1), 0.25);

    param.set_curve(3);
    EXPECT_TRUE(extra_listener.test_and_clear());
    EXPECT_FALSE(listener.is_set());

    modulate(0.5F, -1);
    EXPECT_EQ(param.get_nat_val(-1), 0.375);
    EXPECT_EQ(param.get_nat(), 0.25);
    EXPECT_TRUE(listener.is_set() && extra_listener.is_set());

    param.set_nrm_val(1);
    EXPECT_EQ(param.get_nat_val(-1), 1);

    param.set_nrm_val(0.5F);
    param.use_mod_dest(0).set_source(nullptr);
    EXPECT_EQ(param.get_nat_val(-1), 0.5);
}

TEST_F(ModulationTest, SamplesKeepTheirOwnValuesOnlyOnRequest) {
    modulate(1, 3);
    EXPECT_EQ(param.get_mod_val(4), 0.5F);

    param.set_per_sample(true);
    modulate(1, 3);
    modulate(0.5F, 4);
    EXPECT_EQ(param.get_nat_val(3), 0.75);
    EXPECT_EQ(param.get_mod_val(5), 0);
    EXPECT_EQ(param.get_mod_val(-1), 0.25F);

    modulate(0.25F, 1000);
    EXPECT_EQ(param.get_mod_val(1000), 0.125F) << "past the end of the block";
    modulate(0.5F, -1);
    EXPECT_EQ(param.get_mod_val(3), 0.25F) << "a value for all samples";
}

} // namespace
} // namespace mppi
