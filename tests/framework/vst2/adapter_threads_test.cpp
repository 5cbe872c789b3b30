/*
 * Runs the plug-in against a host that calls it from several threads at once, with real background
 * threads in place. Jobs play audio, automate, edit, save and load together, and the tests then
 * look for edits left open, states mixed from two banks and fade steps that land too late. The
 * host may call back into the plug-in from inside a callback, or block there while the plug-in is
 * closed. Results that threads share are atomics, or are read only after the writer has ended.
 */
#include "tests/support/fake_system.h"
#include "tests/support/fake_threads.h"
#include "tests/support/test_plugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <future>
#include <span>
#include <thread>

namespace {

using mppi::Priority;
using test::TestDsp;
using vst2::HostOpcode;
using vst2::Opcode;
using Call = test::ScriptedHost::Call;

/// Follows the begins and ends. Relaxed, so as to order nothing that the plug-in does not order itself.
class EditLedger {
public:
    void note(const Call& call) {
        const bool begins = call.opcode == HostOpcode::begin_edit;
        if (begins || call.opcode == HostOpcode::end_edit) {
            // Callbacks may come from different threads, hence the atomic counter per parameter. A
            // begin adds one and an end takes one away, so matched pairs return to zero.
            open_.at(call.index).fetch_add(begins ? 1 : -1, std::memory_order_relaxed);
            ends_.fetch_add(begins ? 0 : 1, std::memory_order_relaxed);
        }
    }

    int ends() const { return ends_.load(std::memory_order_relaxed); }
    // Copies the counters one by one, so the result is a consistent picture only when no more
    // calls come in.
    std::vector<int> still_open() const { return {open_.begin(), open_.end()}; }

private:
    std::array<std::atomic<int>, TestDsp::nbr_params> open_{};
    std::atomic<int> ends_ = 0;
};

/// Runs each job on a thread of its own, round after round, until all have done enough and `enough` agrees.
void run_together(const std::vector<std::function<void(int)>>& jobs, const std::function<bool()>& enough) {
    constexpr int min_rounds = 200;
    // Counts the jobs that have not yet done their minimum. Jobs that have go on running, so the
    // slower ones keep their competition to the end.
    std::atomic<std::size_t> behind = jobs.size();
    // Declared after the counter so that it is destroyed first. Its destructor joins the threads,
    // which hold references to the counter and to the arguments.
    std::vector<std::jthread> threads;
    threads.reserve(jobs.size());
    for (const auto& job : jobs) {
        threads.emplace_back([&] {
            for (int round = 0; behind.load(std::memory_order_relaxed) != 0 || !enough(); ++round) {
                job(round);
                // Takes one away exactly once per job, in round 200, and zero in all other rounds.
                behind.fetch_sub(round == min_rounds ? 1 : 0, std::memory_order_relaxed);
            }
        });
    }
}

class AdapterThreads : public testing::Test {
protected:
    AdapterThreads() { host.recording = false; }

    // Calls the plug-in from inside its own callback, as hosts do. If the plug-in held a
    // non-recursive lock during the callback that these calls need too, the test would hang here.
    void call_back_in(const Call& call) const {
        if (call.opcode == HostOpcode::automate) {
            host.set_param(call.index, call.opt);
        } else if (call.opcode == HostOpcode::update_display || call.opcode == HostOpcode::end_edit) {
            host.get_param(call.index);
            host.get_text(Opcode::get_param_display, call.index);
            host.get_text(Opcode::get_program_name);
        }
    }

    test::TestPlugin rig;
    test::ScriptedHost& host = rig.host;
    // Optional so that a test can end the threads before the fixture goes. Declared after the rig,
    // so they are also destroyed before it.
    std::optional<test::RealBackgroundThreads> real_threads{std::in_place};

    void TearDown() override { host.close(); }
};

TEST_F(AdapterThreads, EverythingAtOnceWithAHostThatCallsBack) {
    EditLedger ledger;
    host.tempo = 120;
    // Set before load, so that it is not replaced while plug-in threads may be calling it.
    host.on_call = [&](const Call& call) {
        ledger.note(call);
        call_back_in(call);
    };
    rig.load();

    const auto audio = [&](int round) {
        std::array<float, 16> left{};
        std::array<float, 16> right{};
        host.set_param(round % 4, 0.5F);
        host.set_program(round % 3);
        rig.dsp_host().automate_param(round % 4, 0.5F);
        host.process(left, right);
        // Every bank that is handed over has programs that are all alike.
        const mppi::BankManager& bank = *rig.dsp.applied_bank;
        // The editor job fills both programs of a bank from one program, with 0 to 6 data bytes in
        // turn. Two different sizes would mean that the audio thread sees parts of two banks.
        EXPECT_EQ(bank.use_program(0).get_data_size(), bank.use_program(1).get_data_size());
    };
    const auto automation = [&](int round) {
        host.set_param(round % 4, 0.25F);
        host.set_program(round % 2);
        test::advance_clock(0.1);
    };
    const auto editor = [&](int round) {
        rig.gui_host().set_and_automate_param(round % 4, 1, Priority::gesture);
        rig.gui_host().release_priority(round % 4, Priority::gesture);
        auto program = test::make_program("Fade", {0, 1, 0, 1});
        auto fade = rig.gui_host().begin_fade(Priority::preset_fade);
        rig.gui_host().apply_fade_step(program, Priority::preset_fade, fade);
        program.set_data_size(round % 7);
        rig.gui_host().send_bank(test::make_bank({program, program}));
    };
    const auto project = [&](int round) {
        // Swaps between one program and the whole bank. Other jobs may change the state between
        // the get and the set, but a chunk the plug-in wrote itself must still be accepted.
        const bool is_preset = round % 2 == 0;
        EXPECT_TRUE(host.set_chunk(host.get_chunk(is_preset), is_preset));
        host.send_text(Opcode::set_program_name, "Renamed");
        host.dispatch(Opcode::mains_changed, 0, 1);
    };
    const auto settings = [&](int round) { rig.load_order(round % 2 == 0 ? "3 2 1 0" : "1 0 3 2"); };

    // Asks for at least 40 finished edits, because the balance below would prove little if hardly
    // any had begun.
    run_together({audio, automation, editor, project, settings}, [&] { return ledger.ends() >= 40; });
    // Closed here and not left to TearDown, since the callback refers to the local ledger and the
    // balance is only final once the plug-in is closed.
    host.close();
    EXPECT_EQ(ledger.still_open(), std::vector(4, 0));
}

TEST_F(AdapterThreads, SavingAndSwitchingAtOnceMixesNoPrograms) {
    rig.load();
    const test::Bytes before = host.get_chunk(false);
    std::atomic<int> saves = 0;
    const auto save = [&](int) {
        host.get_chunk(true);
        saves.fetch_add(1, std::memory_order_relaxed);
    };
    // One job selects programs 0, 1, 2 and the other 2, 1, so the selection keeps moving under the
    // save. Neither changes any value, so the bank must come out as it went in.
    run_together({[&](int round) { host.set_program(round % 3); },
                  [&](int round) { host.set_program(2 - round % 2); }, save},
                 [&] { return saves.load(std::memory_order_relaxed) > 20000; });
    EXPECT_EQ(host.get_chunk(false), before);
}

TEST_F(AdapterThreads, StateReadWhileBanksLoadIsOneThatWasLoaded) {
    constexpr int loads = 1000;
    rig.load();
    // All three programs are the same, so the chunk of a single program has just two valid forms,
    // whichever program is selected.
    const auto bank_of = [](const char* name, float value) {
        const mppi::ProgramSlot program = test::make_program(name, std::vector(TestDsp::nbr_params, value));
        return test::make_bank({program, program, program});
    };
    const mppi::BankManager banks[] = {bank_of("Low", 0.25F), bank_of("High", 0.75F)};
    const test::Bytes bank_bytes[] = {test::to_bytes(banks[0]), test::to_bytes(banks[1])};
    const test::Bytes program_bytes[] = {test::to_bytes(banks[0].use_program(0)),
                                         test::to_bytes(banks[1].use_program(0))};
    const auto is_one_of = [](const test::Bytes& read, std::span<const test::Bytes> loaded) {
        return std::ranges::find(loaded, read) != loaded.end();
    };
    // Loaded before the thread starts, as the reader may run first and would otherwise find the
    // bank from the rig, which is neither of the two.
    ASSERT_TRUE(host.set_chunk(bank_bytes[0], false));

    std::atomic<bool> loading = true;
    int mixed_banks = 0;
    int mixed_programs = 0;
    {
        const std::jthread loader([&] {
            for (int i = 0; i < loads; ++i) {
                EXPECT_TRUE(host.set_chunk(bank_bytes[i % 2], false));
            }
            loading = false;
        });
        // Reads until the loader has finished. The counters need no atomics because only this
        // thread uses them.
        while (loading) {
            mixed_banks += is_one_of(host.get_chunk(false), bank_bytes) ? 0 : 1;
            mixed_programs += is_one_of(host.get_chunk(true), program_bytes) ? 0 : 1;
        }
    }
    EXPECT_EQ(mixed_banks, 0);
    EXPECT_EQ(mixed_programs, 0);
}

TEST_F(AdapterThreads, NoStepOfAFadeOutlivesTheProgramChangeThatEndsIt) {
    constexpr int rounds = 100;
    /// Far more than a fade makes before the change comes; a bound for one that is never ended.
    constexpr int max_steps = 100'000;
    const mppi::BankManager programs = rig.parts.bank;
    rig.load();
    const test::Bytes before = host.get_chunk(false);
    // Two in turn, so that a step that was not taken back shows.
    const mppi::ProgramSlot steps[] = {test::make_program("Up", {1, 1, 1, 1}),
                                       test::make_program("Down", {0.75F, 0.75F, 0, 0.75F})};

    // Selecting a program ends the fade but leaves the faded values in program 0. Loading a bank
    // replaces all programs and with them the last step.
    const struct {
        const char* change;
        std::function<void()> make;
        int selected;
        /// Whether the last step that landed before the change is still there.
        bool keeps_last_step;
    } cases[] = {
        {"another program selected", [&] { host.set_program(1); }, 1, true},
        {"the faded program selected", [&] { host.set_program(0); }, 0, true},
        {"bank loaded", [&] { host.set_chunk(before, false); }, 0, false},
    };
    for (int round = 0; round < rounds; ++round) {
        for (const auto& row : cases) {
            // Each case starts from the same bank with program 0 selected, which undoes the steps
            // and the selection of the case before.
            ASSERT_TRUE(host.set_chunk(before, false));
            host.set_program(0);
            mppi::ProgramFade fade = rig.gui_host().begin_fade(Priority::preset_fade);
            mppi::BankManager expected = programs;
            {
                // The change runs beside the loop below and is joined at the end of this block, so
                // it is complete before anything is compared.
                const std::jthread change(row.make);
                for (int i = 0; i < max_steps; ++i) {
                    // False means that the fade has ended and this step was not applied, so it
                    // must not go into the expected bank. If Up landed and Down was refused,
                    // program 0 is expected to hold Up.
                    if (!rig.gui_host().apply_fade_step(steps[i % 2], Priority::preset_fade, fade)) {
                        break;
                    }
                    if (row.keeps_last_step) {
                        expected.set_program(0, steps[i % 2]);
                    }
                }
            }
            // Also catches a fade that the change never ended and that only ran into max_steps.
            ASSERT_FALSE(rig.gui_host().apply_fade_step(steps[0], Priority::preset_fade, fade)) << row.change;
            const mppi::ProgramSlot& selected = expected.use_program(row.selected);
            for (int i = 0; i < TestDsp::nbr_params; ++i) {
                ASSERT_EQ(host.get_param(i), selected.get_value(i)) << row.change << " in round " << round;
            }
            ASSERT_EQ(host.get_chunk(false), test::to_bytes(expected)) << row.change << " in round " << round;
        }
    }
}

TEST_F(AdapterThreads, ClosingOutlastsAHostThatIsBlockedInACallback) {
    std::promise<void> blocked;
    std::promise<void> closed;
    std::atomic<int> ends = 0;
    float answer_after_close = -1;
    // Only the first end blocks. It waits until the plug-in is closed and then calls into it. A
    // shared future keeps the lambda copyable, which a plain one would not.
    host.on_call = [&, after_close = closed.get_future().share()](const Call& call) {
        if (call.opcode == HostOpcode::end_edit && ends++ == 0) {
            blocked.set_value();
            after_close.wait();
            answer_after_close = host.get_param(call.index);
        }
    };
    rig.load();
    // Two parameters are automated so that a second end could follow. The count at the bottom
    // shows that it does not.
    rig.gui_host().set_and_automate_param(1, 1, Priority::gesture);
    rig.dsp_host().automate_param(0, 1);
    // Makes sure that a callback is really blocked before closing starts.
    blocked.get_future().wait();

    // Has to return while the callback is still blocked. A close that waited for it would never
    // end, since the callback is released only further down.
    EXPECT_EQ(host.close(), 1);
    test::advance_clock(1);
    closed.set_value();
    // Ends the background threads before answer_after_close is read, which is a plain float
    // written inside the callback.
    real_threads.reset();
    EXPECT_EQ(answer_after_close, 0);
    EXPECT_EQ(ends, 1) << "the host hears nothing more of a plug-in that it has closed";
}

} // namespace
