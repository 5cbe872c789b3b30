#include "framework/settings/setting_mgr.h"
#include "tests/support/fake_system_midi.h"
#include "tests/support/midi_plugin.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace mppi;

class MidiSettings : public testing::Test {
protected:
    int load(const std::string& midi_value) {
        test::write_file(path, "Test_Plug_in_config_section = { midi = " + midi_value + " }");
        return plugin.settings().load_file(path);
    }

    test::FakeSystemMidi system{{"Keys, 1={a}//b", "12\" Pads", ""}, {"Desk"}};
    test::MidiPlugin plugin;
    MidiMgr& mgr = plugin.mgr();
    MidiDevSelectorInterface& selector = plugin.selector();
    test::TempFolder folder;
    std::string path = folder.file("midi.cfg.txt");
};

TEST_F(MidiSettings, TheFileListsBindingsByParameterAndThenThePorts) {
    for (int param = 1; param < test::MidiPlugin::nbr_params; ++param) {
        mgr.unbind_param(param);
    }
    mgr.bind_param_to(100, 7, 0);
    mgr.bind_param_to(10, CtrlId::rpn, 2);
    ASSERT_EQ(plugin.settings().save_file(path), 0);

    const std::string expected = R"(
   midi =
   {
      // Bind param with cc_, rpn_ or nrpn_ as prefix + CC/(N)RPN #.
      control_map =
      {
         id_0 = nrpn_0	// Param 0
         id_10 = rpn_2	// Param 10
         id_100 = cc_7
      }
      port_in =
      {
         name = "VST MIDI In interface"
      }
      port_out =
      {
         name = none
      }
   }
   parameter_reorder_map)";
    std::string text;
    SettingMgr::read_text_file(path, text);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
}

TEST_F(MidiSettings, BindingsAndPortsReachAnotherInstance) {
    {
        test::MidiPlugin first;
        first.mgr().bind_param_to(3, 74, 0);
        first.selector().select_in(1);
        first.selector().select_out(1);
        ASSERT_EQ(first.settings().save_file(path), 0);
    }
    ASSERT_EQ(plugin.settings().load_file(path), 0);

    system.play(0, {0xB0, 74, 64});
    plugin.process();
    EXPECT_FLOAT_EQ(plugin.host.get_param(3), 8192 / 16383.0F);
    EXPECT_TRUE(system.is_output_open(0));
}

TEST_F(MidiSettings, MalformedEntriesAreSkippedAndOtherBindingsStay) {
    ASSERT_EQ(
        load("{ control_map = { id_0 = cc_x id_x = cc_10 id_-1 = cc_10 id_1 = pc_10 id_2 = { cc_10 } "
             "id_3 = { a = cc_10 } id_4 = cc_32768 id_5 = rpn_65536 id_4294967302 = cc_10 ID_11 = CC_11 } }"),
        0);
    for (int param = 0; param < 11; ++param) {
        EXPECT_EQ(mgr.get_binding(param), (CtrlId{CtrlId::nrpn, param}));
    }
    EXPECT_EQ(mgr.get_binding(11), (CtrlId{11, 0}));
    EXPECT_FALSE(mgr.find_param_for_ctrl(make_ctrl_key(10), 0));
}

TEST_F(MidiSettings, DevicesAreFoundByName) {
    const struct {
        const char* midi_value;
        int input;
        int output;
    } cases[] = {
        {"{ port_in = { name = \"vst midi in interface\" } port_out = { name = DESK } }", 0, 1},
        {"{ port_in = { name = none } port_out = { name = Unplugged } }", -1, -1},
        {"{ control_map = x port_in = none port_out = { } }", 1, 0},
        {"nonsense", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.midi_value);
        selector.select_in(1);
        selector.select_out(0);
        EXPECT_EQ(load(c.midi_value), 0);
        EXPECT_EQ(selector.get_sel_in(), c.input);
        EXPECT_EQ(selector.get_sel_out(), c.output);
    }

    system.fail({test::FakeSystemMidi::Call::open_out});
    EXPECT_EQ(load("{ port_out = { name = Desk } }"), -1);
}

TEST_F(MidiSettings, ADeviceNameThatTheTextCannotHoldFailsTheSaveAndLeavesTheOldFile) {
    selector.select_in(3);
    ASSERT_EQ(plugin.settings().save_file(path), 0);
    const std::string old_file = test::read_file(path);

    selector.select_in(2);
    EXPECT_NE(plugin.settings().save_file(path), 0);
    EXPECT_EQ(test::read_file(path), old_file);
    EXPECT_EQ(plugin.settings().load_file(path), 0);
}

} // namespace
