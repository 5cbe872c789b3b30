/*
 * Renders noise on the main thread while one thread writes parameters and another switches
 * programs and sample rates, and expects finite output until both have finished.
 */
#include "tests/effect/effect_rig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(VeltraneDspThreads, ProcessingSurvivesWritersResetsAndRateChanges) {
    test::EffectRig rig;
    std::atomic<int> busy_threads = 2;

    // Both threads are declared after the rig and the counter, so a failed assertion below still
    // joins them before the objects they use are destroyed.
    const std::jthread writer([&] {
        for (int round = 0; round < 2000; ++round) {
            rig.effect.use_param(round % ParamIndex::count).set_nrm_val(round % 7 / 6.0f);
            rig.effect.set_mod_value(ParamIndex::count, 0.5f);
            std::this_thread::yield();
        }
        --busy_threads;
    });
    const std::jthread host([&] {
        for (int round = 0; round < 30; ++round) {
            rig.host.can_tempo = round > 15;
            rig.load(round % 2 == 0 ? "No fun" : "Easy pig");
            rig.set_rate(round % 2 == 0 ? 22050 : 44100);
        }
        --busy_threads;
    });

    const test::Signal in = test::noise(1024);
    for (int block = 0; busy_threads > 0; ++block) {
        rig.effect.set_host_tempo(60 + block % 100);
        ASSERT_TRUE(test::is_finite(rig.render(in)));
    }
}

} // namespace
