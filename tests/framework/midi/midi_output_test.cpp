/*
 * Checks what the plug-in sends: parameter feedback through bound controllers, and events handed
 * to the manager directly. The fixture chooses the host as output, where messages collect until
 * process() delivers and returns them. Feedback depends on the parameter's binding, on the NRPN
 * mode and on who made the change. The last test uses a port of its own to see how one event is
 * split into packets.
 */
#include "framework/midi/midi_out_4b_packet_mixin.h"
#include "tests/support/midi_plugin.h"

#include <gtest/gtest.h>

namespace {

using namespace mppi;
using test::Packets;
using SendResult = MidiMgr::SendResult;

class MidiOutput : public testing::Test, public test::MidiPlugin {
protected:
    MidiOutput() { selector().select_out(0); }
};

// Values are scaled to 14 bits: 0.5 gives 8192, sent as 64 and 0. A 7-bit controller gets the
// rounded upper half, so 64 / 128 becomes 1, while 16383 stays at 127 instead of reaching 128. CC
// 31 is the last with a low half, CC 63. 0x1234 splits into 0x24 and 0x34, and compatibility mode
// swaps the controllers that carry them.
TEST_F(MidiOutput, AnAutomatedValueReachesTheHostAsItsController) {
    const struct {
        const char* what;
        CtrlId ctrl;
        NrpnMode mode;
        float value;
        Packets sent;
    } cases[] = {
        {"7 bits", {74}, NrpnMode::standard, 0.5F, {{0xB0, 74, 64}}},
        {"7 bits, rounded up", {32}, NrpnMode::standard, 64 / 16383.0F, {{0xB0, 32, 1}}},
        {"7 bits, at the top", {74}, NrpnMode::standard, 1, {{0xB0, 74, 127}}},
        {"14-bit pair", {31}, NrpnMode::standard, 0.5F, {{0xB0, 31, 64}, {0xB0, 63, 0}}},
        {"RPN",
         {CtrlId::rpn, 0x1234},
         NrpnMode::standard,
         0.25F,
         {{0xB0, 101, 0x24}, {0xB0, 100, 0x34}, {0xB0, 6, 32}, {0xB0, 38, 0}}},
        {"RPN, swapped",
         {CtrlId::rpn, 0x1234},
         NrpnMode::compatibility,
         0,
         {{0xB0, 100, 0x24}, {0xB0, 101, 0x34}, {0xB0, 6, 0}, {0xB0, 38, 0}}},
        {"NRPN",
         {CtrlId::nrpn, 133},
         NrpnMode::standard,
         1,
         {{0xB0, 99, 1}, {0xB0, 98, 5}, {0xB0, 6, 127}, {0xB0, 38, 127}}},
        {"NRPN, swapped",
         {CtrlId::nrpn, 133},
         NrpnMode::compatibility,
         1300 / 16383.0F,
         {{0xB0, 98, 1}, {0xB0, 99, 5}, {0xB0, 6, 10}, {0xB0, 38, 20}}},
    };
    for (const auto& c : cases) {
        mgr().use_options().set_nrpn_mode(c.mode);
        mgr().bind_param_to(2, c.ctrl.type, c.ctrl.number);
        dsp_host().set_and_automate_param(2, c.value, Priority::gesture);
        EXPECT_EQ(process(), c.sent) << c.what;
    }
}

TEST_F(MidiOutput, AProgramChangeSendsEveryBoundParameter) {
    for (int param = 0; param < nbr_params; ++param) {
        // The default bindings go first, or these parameters would send feedback as well.
        mgr().unbind_param(param);
    }
    mgr().bind_param_to(7, 70, 0);
    mgr().bind_param_to(3, 71, 0);
    host.set_program(1);
    // The order follows the parameter index, 3 before 7, not the controller number or the order of
    // binding.
    EXPECT_EQ(process(), (Packets{{0xB0, 71, 64}, {0xB0, 70, 64}}));
}

TEST_F(MidiOutput, WhatTheHostOrAControllerWritesIsNotEchoed) {
    mgr().bind_param_to(1, 74, 0);
    host.set_param(1, 0.5F);
    play({{0xB0, 74, 10}});
    process();
    // The host is not even called with an empty list.
    EXPECT_EQ(nbr_event_calls, 0);
}

TEST_F(MidiOutput, EventsGivenToTheManagerGoOutAsShortMessages) {
    // The 7 bits above the program go out as CC 0, and those from bit 14 as CC 32.
    EXPECT_TRUE(mgr().program_change(3, (5 << 14) + (6 << 7) + 7));
    EXPECT_TRUE(mgr().channel_msg(15, 9, 60, 100));
    EXPECT_TRUE(mgr().short_msg_1(0xFA));
    EXPECT_TRUE(mgr().short_msg_3(0xF2, 1, 2));
    // These two are refused and add nothing to what process() returns.
    EXPECT_FALSE(mgr().note_on(0, 60, 60, 0, 1, true));
    EXPECT_FALSE(mgr().control_change(0, 7, 1));
    EXPECT_EQ(process(),
              (Packets{{0xB3, 0, 6}, {0xB3, 32, 5}, {0xC3, 7}, {0x9F, 60, 100}, {0xFA}, {0xF2, 1, 2}}));
}

TEST_F(MidiOutput, ABlockTakes1024MessagesAndTheNextOneAsMany) {
    for (int block = 0; block < 3; ++block) {
        for (int i = 0; i < 1024; ++i) {
            // The status differs in each block, so a message left over from the one before would
            // show.
            ASSERT_TRUE(mgr().short_msg_3(0x90 + block, i / 128, i % 128));
        }
        EXPECT_FALSE(mgr().short_msg_1(0xFA));
        EXPECT_EQ(mgr().send_param(0, 0, 1), SendResult::refused);

        const Packets sent = process();
        ASSERT_EQ(sent.size(), 1024U);
        // The last message has i = 1023 = 7 * 128 + 127.
        EXPECT_EQ(sent.back(), (midi::Packet{static_cast<std::uint8_t>(0x90 + block), 7, 127}));
    }
}

TEST_F(MidiOutput, FeedbackSaysWhyItWasNotSent) {
    mgr().unbind_param(1);
    EXPECT_EQ(mgr().send_param(0, 0, 1), SendResult::sent);
    EXPECT_EQ(mgr().send_param(0, 1, 1), SendResult::unbound);
    selector().select_out(-1);
    EXPECT_EQ(mgr().send_param(0, 0, 1), SendResult::refused);
    // The message accepted earlier was still waiting in the host's port and is dropped when that
    // port is deselected.
    EXPECT_EQ(process(), Packets{});
}

TEST(MidiPackets, ARefusedMessageFailsItsEventButTheRestStillGoOut) {
    struct Port final : MidiOut4BPacketMixin {
        int open() override { return 0; }
        int close() override { return 0; }
        void begin_block() override {}
        void end_block() override {}
        bool send_packet(midi::Packet packet) override {
            tried.push_back(packet);
            // Refuses the first packet only, so that success of the later ones could hide the
            // failure if results were not combined.
            return tried.size() > 1;
        }
        Packets tried;
    } port;

    EXPECT_FALSE(port.program_change(0, 7));
    EXPECT_EQ(port.tried, (Packets{{0xB0, 0, 0}, {0xB0, 32, 0}, {0xC0, 7}}));
}

} // namespace
