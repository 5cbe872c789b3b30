#include "foundation/conf_key/conf_key_multi.h"
#include "tests/support/fake_system_midi.h"
#include "tests/support/midi_plugin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace {

using namespace mppi;

/// Runs `step` over and over on a thread of its own.
class Repeater {
public:
    template <class Step>
    explicit Repeater(Step step)
        : thread_([this, step](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  step(static_cast<std::uint8_t>(nbr_steps_++ % 128));
                  std::this_thread::yield();
              }
          }) {}

    int nbr_steps() const { return nbr_steps_; }

private:
    std::atomic<int> nbr_steps_ = 0;
    std::jthread thread_;
};

TEST(MidiThreads, TheEditorChangesEverythingWhileMessagesFlow) {
    test::FakeSystemMidi system({"Keys"}, {"Desk"});
    test::MidiPlugin plugin;
    MidiMgr& mgr = plugin.mgr();
    {
        const Repeater device([&](std::uint8_t i) { system.play(0, {0xB0, i, i}); });
        const Repeater audio([&](std::uint8_t i) {
            plugin.play({{0xB0, i, i}});
            plugin.host.set_program(i % 2);
            plugin.process();
        });

        for (int round = 0; round < 300 || audio.nbr_steps() < 300; ++round) {
            const int param = round % test::MidiPlugin::nbr_params;
            EXPECT_EQ(plugin.selector().select_in(round % 3 - 1), 0);
            EXPECT_EQ(plugin.selector().select_out(round / 3 % 3 - 1), 0);
            mgr.use_options().set_autobind_mode(AutobindMode{round % 2});
            mgr.use_options().set_nrpn_mode(NrpnMode{round / 2 % 2});
            mgr.set_learn_target(param);
            plugin.dsp_host().set_and_automate_param(param, 0.5F, Priority::gesture);
            mgr.unbind_param(param);
            mgr.clear_last_learned();

            basic::ConfKeyMulti root;
            EXPECT_EQ(mgr.save_settings(root), 0);
            mgr.reset_bindings();
            EXPECT_EQ(mgr.load_settings(root), 0);
        }
    }

    std::set<CtrlKey> keys;
    for (int param = 0; param < test::MidiPlugin::nbr_params; ++param) {
        const auto key = mgr.find_ctrl_for_param(param);
        EXPECT_TRUE(!key || keys.insert(*key).second) << "Two parameters share a controller";
    }
}

TEST(MidiThreads, TheFourMessagesOfAnNrpnReachTheHostTogether) {
    test::MidiPlugin plugin;
    plugin.selector().select_out(0);
    MidiMgr& mgr = plugin.mgr();
    constexpr int nbr_each = 128; // Together they fill one block

    for (int round = 0; round < 20; ++round) {
        std::atomic<int> nbr_ready = 0;
        const auto send = [&](int number) {
            for (++nbr_ready; nbr_ready < 2;) {
            }
            for (int i = 0; i < nbr_each; ++i) {
                mgr.nrpn(0, midi::make_word(number, number), midi::make_word(number, number));
            }
        };
        std::thread other(send, 1);
        send(2);
        other.join();

        const auto sent = plugin.process();
        ASSERT_EQ(sent.size(), 2U * nbr_each * 4);
        for (std::size_t i = 0; i < sent.size(); ++i) {
            ASSERT_EQ(sent[i].data2, sent[i - i % 4].data2);
        }
    }
}

TEST(MidiThreads, ABusySystemThreadLosesNoMessage) {
    test::FakeSystemMidi system({"Keys"}, {});
    test::MidiPlugin plugin;
    plugin.selector().select_in(1);
    constexpr int nbr_messages = 3000;

    const std::jthread device([&] {
        for (int i = 0; i < nbr_messages; ++i) {
            system.play(0, {0xC0, static_cast<std::uint8_t>(i % 128)});
        }
    });
    for (int received = 0; received < nbr_messages;) {
        plugin.process();
        for (const std::string& line : plugin.recorder.take()) {
            ASSERT_EQ(line, "program 0 " + std::to_string(received++ % 128));
        }
    }
}

} // namespace
