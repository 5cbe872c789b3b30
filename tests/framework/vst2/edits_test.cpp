#include "tests/support/fake_system.h"
#include "tests/support/fake_threads.h"
#include "tests/support/test_plugin.h"

#include <gtest/gtest.h>

namespace {

using mppi::Priority;
using test::Lines;
using vst2::HostOpcode;
using vst2::Opcode;
using Call = test::ScriptedHost::Call;

class Edits : public testing::Test, public test::TestPlugin {
protected:
    bool turn(int param, float value) {
        return gui_host().set_and_automate_param(param, value, Priority::gesture);
    }
    void let_go(int param) { gui_host().release_priority(param, Priority::gesture); }

    Lines run_pass() {
        host.take_edits();
        test::run_background_pass();
        return host.take_edits();
    }
};

class CountingTask final : public mppi::BkgInterface {
public:
    explicit CountingTask(int& passes) : passes_(passes) {}
    void process() override { ++passes_; }

private:
    int& passes_;
};

TEST_F(Edits, GestureKeepsLowerPrioritiesOutForHalfASecondAfterItsLastWrite) {
    load();
    turn(0, 0.25F);
    test::advance_clock(0.4);
    EXPECT_TRUE(turn(0, 0.5F));
    gui_host().release_priority(0, Priority::host);
    test::advance_clock(0.5);
    host.take_edits();
    host.set_param(0, 1);
    EXPECT_FALSE(dsp_host().set_and_automate_param(0, 1, Priority::midi));
    EXPECT_EQ(host.get_param(0), 0.5F);
    EXPECT_EQ(host.take_edits(), Lines{});

    test::advance_clock(0.001);
    host.set_param(0, 1);
    EXPECT_EQ(host.get_param(0), 1);
}

TEST_F(Edits, ManyValuesMakeOneEditThatEndsOnReleaseOrAfterTheHold) {
    load();
    turn(2, 0.25F);
    turn(2, 0.5F);
    turn(1, 1);
    turn(0, 1);
    EXPECT_EQ(host.take_edits(),
              (Lines{"begin 2", "2 = 0.25", "2 = 0.5", "begin 1", "1 = 1", "begin 0", "0 = 1"}));
    EXPECT_EQ(run_pass(), Lines{});

    let_go(1);
    EXPECT_EQ(run_pass(), Lines{"end 1"});
    test::advance_clock(0.501);
    EXPECT_EQ(run_pass(), (Lines{"end 2", "end 0"}));
    EXPECT_EQ(run_pass(), Lines{});

    turn(2, 1);
    EXPECT_EQ(host.take_edits(), (Lines{"begin 2", "2 = 1"}));
}

TEST_F(Edits, EndNamesTheIndexOfItsBeginWhenTheOrderChangesInBetween) {
    load();
    turn(0, 1);
    load_order("3 2 1 0");
    let_go(0);
    EXPECT_EQ(run_pass(), Lines{"end 0"});
}

TEST_F(Edits, BeginsAndEndsAlternateWhateverHappensInsideTheCallbacks) {
    load();
    host.on_call = [this](const Call& call) {
        if (call.opcode == HostOpcode::begin_edit || call.opcode == HostOpcode::end_edit) {
            dsp_host().automate_param(0, 0.5F);
            test::run_background_pass();
        }
    };
    dsp_host().automate_param(0, 1);
    test::run_background_pass();
    EXPECT_EQ(host.take_edits(), (Lines{"begin 0", "0 = 0.5", "0 = 1", "end 0", "0 = 0.5"}));
    EXPECT_EQ(run_pass(), Lines{});
}

TEST_F(Edits, ClosingEndsWhatIsOpenEvenWithoutABackgroundThread) {
    test::deny_background_threads(true);
    load();
    test::deny_background_threads(false);
    turn(1, 1);
    host.take_edits();
    float value_at_end = -1;
    host.on_call = [&](const Call& call) { value_at_end = host.get_param(call.index); };
    EXPECT_EQ(host.close(), 1);
    EXPECT_EQ(host.take_edits(), Lines{"end 1"});
    EXPECT_EQ(value_at_end, 1);
}

TEST_F(Edits, OneHostHasThemEndedInItsIdleCall) {
    const struct {
        const char* vendor;
        const char* product;
        bool when_idle;
    } cases[] = {{"aBLETON", "live", true}, {"Ableton", "Live 2", false}, {"Other", "Live", false}};
    for (const auto& row : cases) {
        test::TestPlugin other;
        other.host.vendor = row.vendor;
        other.host.product = row.product;
        other.load();
        const auto count_ends = [&](auto pass) {
            other.dsp_host().automate_param(0, 1);
            pass();
            return other.host.take_calls(HostOpcode::end_edit).size();
        };
        EXPECT_EQ(count_ends(test::run_background_pass), row.when_idle ? 0 : 1) << row.product;
        EXPECT_EQ(count_ends([&] { other.host.dispatch(Opcode::idle); }), row.when_idle ? 1 : 0)
            << row.product;
    }
}

TEST_F(Edits, HiddenParametersAreNeverAutomated) {
    dsp.numbers["hide_parameters"] = 1;
    load();
    EXPECT_EQ(host.effect().numParams, 0);
    EXPECT_TRUE(turn(0, 1));
    auto fade = gui_host().begin_fade(Priority::preset_fade);
    EXPECT_TRUE(
        gui_host().apply_fade_step(test::make_program("", {1, 1, 1, 1}), Priority::preset_fade, fade));
    EXPECT_EQ(host.take_edits(), Lines{});
}

TEST_F(Edits, WithoutAnEditorTheHostIsAskedToRedraw) {
    parts.gui.reset();
    load();
    dsp_host().automate_param(0, 1);
    EXPECT_EQ(host.take_calls(HostOpcode::update_display).size(), 1);
    EXPECT_EQ(dsp_host().start_bkg_task(), -1);
}

TEST_F(Edits, DspsTaskRunsBetweenStartAndStopAndDoesNotDisplaceThem) {
    int passes = 0;
    dsp.bkg_task = std::make_unique<CountingTask>(passes);
    load();
    run_pass();
    EXPECT_EQ(dsp_host().start_bkg_task(), 0);
    EXPECT_EQ(dsp_host().start_bkg_task(), -1);
    run_pass();
    dsp_host().stop_bkg_task();
    dsp_host().stop_bkg_task();

    dsp_host().automate_param(0, 1);
    EXPECT_EQ(run_pass(), Lines{"end 0"});
    EXPECT_EQ(passes, 1);
}

} // namespace
