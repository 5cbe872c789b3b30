#include "framework/params/param_reorder.h"

#include "foundation/conf_key/conf_key_factory.h"
#include "foundation/conf_key/conf_key_multi.h"
#include "tests/support/silent_dsp.h"

#include <gtest/gtest.h>

namespace mppi {
namespace {

class ParamReorderTest : public testing::Test {
protected:
    ParamReorderTest() {
        for (const char* name : {"Tempo", "Dry/Wet mix", "Amount", "Delay"}) {
            dsp.add_owned_param(qrv::mem::make_shared<test::LinearParam>(name));
        }
        reorder.init(dsp);
    }

    void load(const std::string& keys) {
        const auto parsed = basic::ConfKeyFactory::use_instance().create_from_string("r = { " + keys + " }");
        ASSERT_EQ(parsed.error, 0);
        EXPECT_EQ(reorder.load_settings(dynamic_cast<const basic::ConfKeyMulti&>(*parsed.key)), 0);
    }

    /// The parameters as the host lists them.
    std::string order() const {
        std::string text;
        for (int display = 0; display < dsp.get_nbr_params(); ++display) {
            const int param = reorder.conv_display_to_param(display);
            EXPECT_EQ(reorder.conv_param_to_display(param), display);
            text += std::to_string(param);
        }
        return text;
    }

    test::SilentDsp dsp;
    ParamReorder reorder;
};

TEST_F(ParamReorderTest, AnyListGivesEveryParameterOnePlace) {
    EXPECT_EQ(order(), "0123");
    const std::pair<std::string, std::string> cases[] = {
        {"{ 3_a 2_b 1_c 0_d }", "3210"},
        {"{ 2 x 2 0 7 1 }", "2130"},
        {"{ 3 }", "3120"},
        {"{ -1 4 99999999999999999999 +0 }", "3120"},
        {"{ { 1 } 0 }", "1023"},
        {"{ }", "0123"},
    };
    for (const auto& [list, expected] : cases) {
        load("parameter_reorder_map = " + list);
        EXPECT_EQ(order(), expected) << list;
    }
}

TEST_F(ParamReorderTest, KeepsItsOrderWithoutAList) {
    load("parameter_reorder_map = { 1 0 }");
    for (const char* keys :
         {"other = { 3 2 }", "parameter_reorder_map = 3", "parameter_reorder_map = { a = 3 }"}) {
        load(keys);
        EXPECT_EQ(order(), "1023") << keys;
    }
}

TEST_F(ParamReorderTest, IndexOutOfRangeComesBackUnchanged) {
    EXPECT_EQ(reorder.conv_display_to_param(-1), -1);
    EXPECT_EQ(reorder.conv_param_to_display(4), 4);
}

TEST_F(ParamReorderTest, SavesNumbersAndNamesInDisplayOrder) {
    load("parameter_reorder_map = { 1 2 0 }");
    basic::ConfKeyMulti root("r");
    ASSERT_EQ(reorder.save_settings(root), 0);

    std::string text;
    ASSERT_EQ(root.get_key_at(0).write_to_string(text), 0);
    EXPECT_EQ(text, "parameter_reorder_map = { 1_Dry_Wet_mix 2_Amount 0_Tempo 3_Delay }");
}

} // namespace
} // namespace mppi
