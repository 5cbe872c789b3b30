#include "framework/params/lfo_params.h"
#include "framework/presets/program_slot.h"
#include "tests/support/silent_dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mppi {
namespace {

using test::LinearParam;

TEST(Param, InitSetsBothFormsAndTellsNobody) {
    LinearParam param("Gain");
    NotificationFlag flag;
    param.set_listener(&flag);
    EXPECT_EQ(param.get_group(), -1);

    param.init(25, 2);

    EXPECT_EQ(param.get_nat(), 25);
    EXPECT_EQ(param.get_nrm_val(), 0.25F);
    EXPECT_EQ(param.get_default_nrm(), 0.25F);
    EXPECT_EQ(param.get_group(), 2);
    EXPECT_FALSE(flag.is_set());
}

TEST(Param, WriteIsLimitedAndNotANumberIgnored) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float written;
        double nat;
        bool notifies;
    } cases[] = {{0.75F, 75, true},     {1.5F, 100, true},    {-0.5F, 0, true},
                 {infinity, 100, true}, {-infinity, 0, true}, {std::nanf(""), 25, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        LinearParam param("Gain");
        NotificationFlag flag;
        param.init(25, 0);
        param.set_listener(&flag);

        param.set_nrm_val(c.written);

        EXPECT_EQ(param.get_nat(), c.nat);
        EXPECT_EQ(param.get_nrm_val(), c.nat / 100);
        EXPECT_EQ(flag.test_and_clear(), c.notifies);
        EXPECT_FALSE(flag.is_set());
    }
}

TEST(Param, ListenerHearsAfterTheUpdate) {
    struct Watched : LinearParam, NotifiedInterface {
        Watched() : LinearParam("Gain") { set_listener(this); }
        void update() override { log += "update " + std::to_string(static_cast<int>(get_nat())); }
        void notify(NotifierInterface* source) override { log += source == this ? ", notify; " : "?"; }
        std::string log;
    } param;

    param.set_nat_val(10);
    param.set_nrm_val(0.5F);

    EXPECT_EQ(param.log, "update 10, notify; update 50, notify; ");
}

TEST(Param, OnlyFiniteNumbersAreUnderstood) {
    const LinearParam param("Gain");
    EXPECT_EQ(param.conv_str_to_nrm(" 5e1 Hz"), 0.5F);
    EXPECT_EQ(param.conv_str_to_nrm(std::string_view("2599", 2)), 0.25F);
    for (const char* text : {"", "abc", "-", "nan", "NaN(1)", "inf", "-Infinity", "1e999"}) {
        EXPECT_EQ(param.conv_str_to_nrm(text), std::nullopt) << text;
    }
}

TEST(ParamNamed, NameIsCutToAnyBuffer) {
    ParamLfoDepth param;
    param.init_named(0, 0, "Amount");
    const std::string full = "Amount LFO Amt";
    for (std::size_t size = 1; size <= full.size() + 2; ++size) {
        std::vector<char> text(size, 'x');
        param.get_name(text);
        EXPECT_EQ(text.data(), full.substr(0, size - 1));
    }
}

TEST(PluginInternal, KeepsItsParametersUntilCleared) {
    struct Mortal : LinearParam {
        explicit Mortal(bool& flag) : LinearParam("Gain"), deleted(flag) {}
        ~Mortal() override { deleted = true; }
        bool& deleted;
    };
    bool deleted = false;
    test::SilentDsp dsp;
    dsp.add_owned_param(qrv::mem::make_shared<Mortal>(deleted));
    dsp.add_owned_param(qrv::mem::make_shared<ParamLfoDepth>());
    dsp.use_param(1).set_nrm_val(0.5F);

    ProgramSlot program;
    dsp.store_param_values(program);
    ASSERT_EQ(program.get_nbr_params(), 2);
    EXPECT_EQ(program.get_value(1), 0.5F);
    EXPECT_EQ(dsp.get_mod_param(0), nullptr);
    EXPECT_EQ(dsp.get_mod_param(1), &dsp.use_param(1));
    EXPECT_EQ(dsp.get_reg_path(), "Quarvel/Test Plug-in");
    EXPECT_FALSE(deleted);

    dsp.clear();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(dsp.get_nbr_params(), 0);
}

} // namespace
} // namespace mppi
