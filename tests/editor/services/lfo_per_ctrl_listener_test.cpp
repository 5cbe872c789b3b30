/*
 * Puts the listener on a real knob to check how it maps and snaps beats, then attaches it to a
 * bare manager with a text box to check how it words the value.
 */
#include "editor/services/lfo_per_ctrl_listener.h"
#include "editor/services/param_texts.h"
#include "effect/param_index.h"
#include "tests/editor/editor_rig.h"
#include "tests/support/fake_system.h"

#include <gtest/gtest.h>

namespace {

// The product does not use this listener, so it takes the place of the one on the period's knob.
TEST(LfoPerCtrlListener, ShowsTheValueWithItsUnitAndSnapsToBeats) {
    constexpr double beats[] = {1.0 / 64, 4, 256};
    // Declared before the rig, so that it outlives the editor to which it is bound below.
    mppi::LfoPerCtrlListener listener(beats);
    // The scale is logarithmic: from 1/64 to 256 are 14 doublings, of which 8 lead to 4, and 8 /
    // 14 is 0.5714.
    EXPECT_NEAR(listener.conv_value_to_pos(4), 0.5714, 1e-4);

    test::reset_system();
    test::EditorRig rig(test::skin_cases[0]);
    rig.start();
    pengui::ControlInterface& knob = rig.control(ParamIndex::lfo_period);
    rig.gui().get_master().bind(knob, listener, ParamIndex::lfo_period);

    mppi::TimeUnit time_unit;
    time_unit.set_unit(mppi::TimeUnit::Unit::beats);
    listener.time_unit_changed(time_unit);
    rig.drag(ParamIndex::lfo_period, 30);
    // The drag need not end exactly there; the knob must settle on the position of the 4 beats
    // entry.
    EXPECT_NEAR(knob.get_value(), 0.5714, 1e-4);

    mppi::NumParamMgrInterface manager;
    manager.set_primary_listener(listener);
    manager.set_value_box({qrv::mem::make_shared<pengui::TextBox>()});
    const auto shown = [&] {
        listener.refresh();
        return manager.get_value_box()->get_text();
    };
    const std::string value = mppi::get_value_text(listener.use_param());
    const std::string unit = mppi::get_unit_text(listener.use_param());
    // The space is added even while the unit is hidden, so the text ends with it.
    EXPECT_EQ(shown(), value + " ");
    listener.set_show_unit(true);
    EXPECT_EQ(shown(), value + " " + unit);
    listener.set_add_space(false);
    EXPECT_EQ(shown(), value + unit);
}

} // namespace
