#include "foundation/conf_key/conf_key_data.h"
#include "foundation/conf_key/conf_key_multi.h"
#include "framework/params/param_reorder.h"
#include "tests/framework/params/lfo_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace mppi {
namespace {

constexpr int nbr_rounds = 5000;

template <class Step>
std::jthread repeat(Step step) {
    return std::jthread([step] {
        for (int round = 1; round <= nbr_rounds; ++round) {
            step(round);
        }
    });
}

TEST(ParamThreads, LfoEndsUpAtTheLastWrite) {
    test::LfoFixture fixture;
    const auto write = [&](int round) {
        for (int index = 0; index < fixture.dsp.get_nbr_params(); ++index) {
            fixture.dsp.use_param(index).set_nrm_val(static_cast<float>((round + index) % 7) / 6);
        }
        fixture.lfo.retrigger(0.5F);
    };
    {
        const auto host = repeat(write);
        const auto editor = repeat([&](int round) {
            write(round * 3);
            fixture.dsp.get_time_unit().set_unit(static_cast<TimeUnit::Unit>(round % 3));
            std::array<char, 16> text{};
            fixture.period().get_text(text);
        });
        const auto audio = repeat([&](int round) {
            fixture.dsp.get_time_unit().set_tempo(60 + round % 100);
            fixture.dsp.update_lfo_tempo();
            EXPECT_LE(std::abs(fixture.advance(16)), 5000);
        });
    }
    fixture.depth().set_nrm_val(0);
    EXPECT_FLOAT_EQ(fixture.advance(200), fixture.amount().conv_nrm_to_nat(fixture.amount().get_nrm_val()));
}

TEST(ParamThreads, OrderLoadsWhileTheHostConverts) {
    test::LfoFixture fixture;
    ParamReorder reorder;
    reorder.init(fixture.dsp);

    const auto editor = repeat([&](int round) {
        basic::ConfKeyContentMulti list;
        list.push_back(basic::ConfKeyContentString(std::to_string(round % 4)));
        basic::ConfKeyMulti root;
        root.set_key(basic::ConfKeyData("parameter_reorder_map", list));
        reorder.load_settings(root);
    });
    const auto host = repeat([&](int round) {
        const int display = reorder.conv_param_to_display(reorder.conv_display_to_param(round % 4));
        EXPECT_TRUE(display >= 0 && display < 4);
    });
}

} // namespace
} // namespace mppi
