/*
 * Binds an extra parameter to a manager and follows it from activation to hiding. The manager gets
 * its master, main parameter, primary listener and extra before activate(); a gesture on the extra
 * control must then reach the host's parameter.
 */
#include "editor/services/num_param_mgr_interface.h"
#include "effect/param_index.h"
#include "tests/editor/editor_rig.h"
#include "tests/support/fake_system.h"

#include <gtest/gtest.h>

namespace {

using Manager = mppi::NumParamMgrInterface;
using qrv::mem::make_shared;

// The product gives no manager an extra parameter, so this borrows only its host and its DSP.
TEST(NumParamMgr, ExtraParameterIsBoundAndComesAndGoesWithItsManager) {
    test::reset_system();
    test::EditorRig rig(test::skin_cases[0]);
    rig.start();
    // A table and a master of the test's own, so that the bindings made here stay apart from those
    // of the rig's editor.
    std::vector<mppi::MetaControl> meta_controls(ParamIndex::count);
    mppi::MasterMgr master(meta_controls, rig.gui().get_host(), rig.gui().get_dsp());

    pengui::CtrlGroupItem cell;
    pengui::Knob knob;
    mppi::NumValListenerInterface listener;
    knob.set_listener(&listener);
    const Manager::ExtraParam depth{.index = ParamIndex::lfo_depth,
                                    .item = {make_shared<pengui::Knob>(), &cell},
                                    .listener = make_shared<mppi::NumParamListener>(),
                                    .box = {make_shared<pengui::TextBox>(), &cell},
                                    .box_listener = make_shared<mppi::NumParamListener>()};
    Manager manager;
    manager.set_master(&master);
    manager.set_param_index(ParamIndex::amount);
    manager.set_primary_listener(listener);
    manager.set_extra(Manager::Slot::b, depth);
    manager.activate();
    EXPECT_EQ(meta_controls[ParamIndex::lfo_depth].get_control(), depth.item.control.get());
    EXPECT_EQ(depth.box_listener->get_control(), depth.box.control.get());
    EXPECT_EQ(depth.box_listener->get_mgr(), &manager);

    knob.activate();
    // The two are the extra knob and its value box, which share this cell.
    EXPECT_EQ(cell.get_control_count(), 2);
    // Both values are exact in binary, so they can be compared with ==. The nonzero one must light
    // the main knob's highlight and zero must put it out again.
    for (const float value : {0.25F, 0.0F}) {
        depth.item.control->set_value(value, pengui::tags::gesture);
        EXPECT_EQ(rig.host.get_param(ParamIndex::lfo_depth), value);
        manager.update_indicator();
        EXPECT_EQ(knob.is_highlighted(0), value != 0);
    }

    // Hiding has to undo all of it: the cell empties, the knob is no longer active and the master
    // forgets its active manager.
    manager.hide(manager);
    EXPECT_EQ(cell.get_control_count(), 0);
    EXPECT_FALSE(knob.is_active());
    EXPECT_EQ(master.get_active(), nullptr);
}

} // namespace
