/*
 * Runs the editor against real threads, so that a race or a stale value can show itself. Loop
 * objects play the host's audio and automation threads while the test's own thread plays the user
 * and moves the fake clock. The block around the loops matters: its end stops and joins them, and
 * the final checks come after that. A last test loads the pictures and fonts of both skins from
 * two threads that start together.
 */
#include "effect/param_index.h"
#include "tests/editor/editor_rig.h"
#include "tests/support/fake_system.h"
#include "tests/support/fake_threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <latch>
#include <thread>

namespace {

/// Repeats a step on a thread of its own for as long as it lives.
class Loop {
public:
    explicit Loop(std::function<void(int)> step)
        : thread_([this, step = std::move(step)](const std::stop_token& stop) {
              // A step that has begun is finished before the stop is noticed, so the destructor
              // may wait for one whole step.
              while (!stop.stop_requested()) {
                  step(steps_.load(std::memory_order_relaxed));
                  steps_.fetch_add(1, std::memory_order_relaxed);
                  std::this_thread::yield();
              }
          }) {}

    /// Relaxed, so that asking orders nothing and hides no race.
    int get_steps() const { return steps_.load(std::memory_order_relaxed); }

private:
    std::atomic<int> steps_ = 0;
    // Declared last, so that the counter exists before the thread starts and outlives it: the
    // destructor of a jthread requests the stop and joins.
    std::jthread thread_;
};

class EditorThreads : public test::EditorTest {
protected:
    // Closes the plug-in here because background_threads, a member of this class, is destroyed
    // before the host in the base class.
    ~EditorThreads() override { host.close(); }

    /// Not wait(): the real background thread makes its own passes.
    void tick(double seconds) const {
        window().run_for(seconds);
        window().paint();
    }

    void use_everything(int round) {
        for (const int index :
             {ParamIndex::dry_wet, ParamIndex::amount, ParamIndex::delay_time, ParamIndex::lfo_depth}) {
            window().press(grip_of(index));
            for (int move = 0; move < 3; ++move) {
                // Right and up at once raises a fader as well as a knob. Even rounds move by {9,
                // -9} and odd ones by {-9, 9}, so the values go both ways.
                window().move_by(pengui::Point{1, -1} * (round % 2 == 0 ? 9 : -9));
                tick(0.04);
            }
            window().release();
            window().double_click(grip_of(index));
        }
        click(skin.edit.value_box.placement);
        window().line_editor.enter("12");
        for (const skins::Placement& placement :
             {skin.tempo.sync.placement, skin.delay.routing.placement, skin.lfo.waveform.placement,
              skin.presets.mode.placement, skin.presets.memory_buttons[round % 8].placement,
              skin.presets.memory_buttons[0].placement}) {
            click(placement);
            tick(0.11);
        }
        close();
        // Each round ends with a closed and reopened editor while the loops go on writing. A
        // failed assertion leaves this function but not the caller's loop.
        ASSERT_TRUE(open());
    }

    test::RealBackgroundThreads background_threads;
};
INSTANTIATE_FOR_BOTH_SKINS(EditorThreads);

TEST_P(EditorThreads, AudioAutomationAndGesturesAtOnce) {
    host.recording = false;
    host.tempo = 120;
    start();
    host.start(44100);

    // A plain bool is enough: the audio loop alone touches it until the end of the block has
    // joined that thread.
    bool all_finite = true;
    {
        const Loop audio([&](int step) {
            // Only this thread asks the host for the time, since the plug-in knows that it has a tempo.
            host.tempo = 90 + step % 60;
            host.set_param(step % ParamIndex::count, static_cast<float>(step % 17) / 16);
            if (step % 50 == 0) {
                host.set_program(step / 50 % 40);
            }
            std::vector<float> left(64, 0.5F);
            std::vector<float> right(64, -0.25F);
            host.process(left, right);
            all_finite = all_finite && std::ranges::all_of(left, [](float x) { return std::isfinite(x); });
        });
        const Loop automation([&](int step) {
            host.set_param(step % ParamIndex::count, static_cast<float>(step % 101) / 100);
            host.get_text(vst2::Opcode::get_param_display, step % ParamIndex::count);
        });
        // Six rounds at least, and more until the slower of the two loops has made 500 steps, so
        // that a quick user cannot end the test before the threads have overlapped.
        for (int round = 0; round < 6 || std::min(audio.get_steps(), automation.get_steps()) < 500; ++round) {
            use_everything(round);
        }
    }
    EXPECT_TRUE(all_finite);

    // The writers are gone by now, so this gives the editor time to pick up the last writes before
    // controls and parameters are compared.
    tick(0.1);
    for (int index = 0; index < ParamIndex::count; ++index) {
        EXPECT_EQ(static_cast<float>(control(index).get_value()), host.get_param(index)) << index;
    }
}

TEST_P(EditorThreads, SyncSwitchNeverBringsAnOldTempoBack) {
    host.recording = false;
    host.tempo = 120;
    start();

    std::atomic<int> old_tempi = 0;
    {
        const mppi::TimeUnit& time_unit = gui().get_time_unit();
        const Loop audio([&](int step) {
            // Checks the tempo that the previous step handed over, so step 0 has nothing to check.
            // Step 6 expects the 65 that step 5 set, then sets 66; neighbouring steps always
            // differ, which makes an old tempo visible.
            if (step > 0 && time_unit.get_tempo() != *host.tempo) {
                ++old_tempi;
            }
            host.tempo = 60 + step % 180;
            host.process({}, {});
        });
        while (audio.get_steps() < 5000) {
            control_at(skin.tempo.sync.placement)->set_value(audio.get_steps() % 2, pengui::tags::gesture);
        }
    }
    EXPECT_EQ(old_tempi, 0);
}

TEST(EditorLoading, InstancesMayLoadTheirSkinsAtOnce) {
    test::reset_system();
    for (const test::SkinCase& row : test::skin_cases) {
        test::add_resource_set(row.name);
    }
    // Holds both threads back until each has its resources object, so that the loading overlaps.
    // It is declared before the threads and thus outlives their joins.
    std::latch ready(test::skin_cases.size());
    std::vector<std::jthread> threads;
    for (const test::SkinCase& row : test::skin_cases) {
        threads.emplace_back([&ready, &skin = row.skin] {
            mppi::GraphRscMixin resources;
            ready.arrive_and_wait();
            EXPECT_EQ(resources.load_pictures(skin.pictures), 0);
            EXPECT_EQ(resources.load_fonts(skin.fonts), 0);
            // Finding the last picture of the list at its own index shows that the whole list was
            // loaded in order.
            EXPECT_EQ(resources.find_picture_index("tl_01_1"), std::ssize(skin.pictures) - 1);
        });
    }
}

} // namespace
