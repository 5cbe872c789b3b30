/*
 * Loads the plug-in without and then with its MIDI receiver, and checks that only the second
 * announces MIDI support and lets controller messages move a parameter.
 */
#include "effect/param_index.h"
#include "plugin/create_veltrane.h"
#include "tests/support/fake_system.h"
#include "tests/support/midi_plugin.h"

#include <gtest/gtest.h>

namespace {

class VeltraneMidi : public testing::Test {
protected:
    VeltraneMidi() {
        test::reset_system();
        test::add_resource_set("presets");
    }

    bool load(bool with_midi) {
        return host.load([with_midi](vst2::HostCallback callback) {
            return create_veltrane(callback, {.make_editor = {}, .with_midi = with_midi});
        });
    }

    test::ScriptedHost host;
    // An NRPN write: controllers 99 and 98 select number 0 * 128 + `amount`, then 6 and 38 give
    // 127 * 128 + 127 = 16383, the 14-bit maximum, which must arrive as exactly 1.
    test::HostEvents amount_to_top{
        {{0xB0, 99, 0}, {0xB0, 98, ParamIndex::amount}, {0xB0, 6, 127}, {0xB0, 38, 127}}};
};

TEST_F(VeltraneMidi, OnlyAPluginWithAReceiverOffersAndFollowsMidi) {
    for (const bool with_midi : {false, true}) {
        ASSERT_TRUE(load(with_midi));
        for (const char* capability :
             {"sendVstEvents", "sendVstMidiEvent", "receiveVstEvents", "receiveVstMidiEvent"}) {
            EXPECT_EQ(host.send_text(vst2::Opcode::can_do, capability), with_midi ? 1 : -1);
        }
        // The host gets 1 in both rounds, so only the parameter's value tells them apart.
        EXPECT_EQ(amount_to_top.send(host), 1);
        EXPECT_EQ(host.get_param(ParamIndex::amount) == 1, with_midi);
    }
}

} // namespace
