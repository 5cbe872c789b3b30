/*
 * Puts the plug-in through what a host may do to it: odd block sizes, random automation, state
 * restored from another thread, unusual rounding modes, and editors opened while sound is
 * processed. Sound goes through render(), which makes one process call and returns both channels
 * to be checked for finite samples or compared exactly. BusyAudio keeps an instance at work on a
 * second thread while the test's own thread handles windows and messages. The instance has to
 * outlive the BusyAudio that refers to it.
 */
#include "effect/param_index.h"
#include "tests/plugin/win32/library_fixture.h"
#include "tests/support/signals.h"
#include "tools/test_host/editor_window.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <random>
#include <thread>

#include <xmmintrin.h>

// What a plug-in validator does to a library: everything that a host may do, in the least convenient order.
namespace {

using host::Call;
using host::Instance;
using host::Request;
using Samples = test::Signal;

constexpr const char* busiest_program = "The clown and the lady";

struct Stereo {
    Samples left;
    Samples right;

    // Exact, sample by sample. A NaN is not equal even to itself, so two broken sounds do not pass
    // as the same.
    bool operator==(const Stereo&) const = default;

    bool is_finite() const { return test::is_finite(left) && test::is_finite(right); }
};

// Tests that compare two renders rely on getting the same noise again for the same length.
Stereo noise(std::size_t frames) {
    return {test::noise(frames, 1, 1), test::noise(frames, 1, 2)};
}

/// One call of the plug-in, however long the sound.
Stereo render(Instance& instance, Stereo input, bool in_place = true) {
    // A sample that the plug-in fails to write stays NAN and makes is_finite() false.
    Stereo separate{Samples(input.left.size(), NAN), Samples(input.left.size(), NAN)};
    // In place, the inputs and outputs point to the same buffers. The input is a copy, so the
    // caller can use its own again.
    Stereo& output = in_place ? input : separate;
    float* inputs[] = {input.left.data(), input.right.data()};
    float* outputs[] = {output.left.data(), output.right.data()};
    instance.process(inputs, outputs, static_cast<int>(input.left.size()));
    return output;
}

void automate(Instance& instance, std::minstd_rand& random) {
    // A third of the values lie at each end of the range, where trouble is.
    const float value = std::clamp(std::uniform_real_distribution(-1.0F, 2.0F)(random), 0.0F, 1.0F);
    instance.set_parameter(static_cast<int>(random() % instance.record().nbr_parameters), value);
}

Samples parameters_of(Instance& instance) {
    Samples values;
    for (int i = 0; i < instance.record().nbr_parameters; ++i) {
        values.push_back(instance.get_parameter(i));
    }
    return values;
}

/// An audio thread that processes, automates and changes programs until this object goes.
class BusyAudio {
public:
    explicit BusyAudio(Instance& instance)
        : thread_([this, &instance](std::stop_token stop) { run(instance, stop); }) {}

    /// Runs the message loop meanwhile.
    void wait_for_blocks() {
        // Counted from now, so blocks from before the call do not help. Fifty blocks take in about
        // three changes of program, one being due every 16.
        const int target = blocks_ + 50;
        EXPECT_TRUE(host::pump_until([&] { return blocks_ >= target; }, 60));
    }

private:
    void run(Instance& instance, const std::stop_token& stop) {
        // Seeded by default, so every object makes the same sequence of changes and only their
        // timing against the other thread varies.
        std::minstd_rand random;
        const Stereo input = noise(512);
        for (; !stop.stop_requested(); ++blocks_) {
            automate(instance, random);
            if (blocks_ % 16 == 0) {
                instance.set_program(static_cast<int>(random() % instance.record().nbr_programs));
                instance.set_tempo(static_cast<double>(20 + random() % 400));
            }
            // A failed assertion leaves run(). The count of blocks then stands still, and
            // wait_for_blocks() fails as well.
            ASSERT_TRUE(render(instance, input).is_finite());
        }
    }

    // Declared before the thread, which uses it from the moment it starts. On destruction the
    // thread goes first: std::jthread asks it to stop and joins it while the counter still exists.
    std::atomic<int> blocks_ = 0;
    std::jthread thread_;
};

using Validation = test::LibraryTest;

TEST_P(Validation, EveryProgramStaysFiniteAtEveryRateAndBlockSize) {
    // Two instances, so that each way of passing buffers has an unbroken history of its own.
    Instance separate(library_);
    Instance in_place(library_);
    ASSERT_EQ(separate.record().nbr_programs, 40);
    for (const float rate :
         {22050.F, 32000.F, 44100.F, 48000.F, 88200.F, 96000.F, 176400.F, 192000.F, 384000.F}) {
        // The blocks below do not keep to the 64 frames announced here: they run from none at all
        // to 9001.
        separate.set_format(rate, 64);
        in_place.set_format(rate, 64);
        for (int program = 0; program < 40; ++program) {
            separate.set_program(program);
            in_place.set_program(program);
            for (const int frames : {0, 1, 63, 64, 257, 9001}) {
                ASSERT_TRUE(render(separate, noise(frames), false).is_finite()) << rate << ' ' << program;
                ASSERT_TRUE(render(in_place, noise(frames), true).is_finite()) << rate << ' ' << program;
            }
        }
    }
}

TEST_P(Validation, RandomAutomationStaysFiniteWithAndWithoutTimeInformation) {
    for (const std::optional<double> tempo : {std::optional(133.0), std::optional<double>()}) {
        for (const float rate : {22050.F, 384000.F}) {
            Instance instance(library_, {.sample_rate = rate, .tempo = tempo});
            std::minstd_rand random;
            for (int block = 0; block < 5000; ++block) {
                automate(instance, random);
                // Blocks have 0 to 699 frames, and every other one is processed in place.
                ASSERT_TRUE(render(instance, noise(random() % 700), block % 2 == 0).is_finite()) << block;
            }
        }
    }
}

TEST_P(Validation, StateComesBackExactlyAlsoFromAnotherThread) {
    for (const bool one_program : {false, true}) {
        for (const bool other_thread : {false, true}) {
            Instance instance(library_, {.tempo = std::nullopt});
            std::minstd_rand random;
            const auto scramble = [&](std::string name) {
                // The call takes a writable pointer, so the lambda has its own copy of the name.
                instance.call(Call::set_program_name, 0, 0, name.data());
                for (int i = 0; i < instance.record().nbr_parameters; ++i) {
                    // With 24 random bits a value uses the full precision of a float, so a chunk
                    // that stored rounded values would fail the exact comparison below.
                    instance.set_parameter(i, std::generate_canonical<float, 24>(random));
                }
            };
            instance.set_program(7);
            scramble("Saved");
            const Samples values = parameters_of(instance);
            const auto chunk = instance.get_chunk(one_program);

            scramble("Scrambled");
            // Without this difference, a set_chunk() that did nothing would pass.
            ASSERT_NE(parameters_of(instance), values);
            const auto restore = [&] { EXPECT_TRUE(instance.set_chunk(chunk, one_program)); };
            other_thread ? std::thread(restore).join() : restore();
            // One block is processed before the comparison, so the restored values must also last
            // through a process call.
            render(instance, noise(64));

            EXPECT_EQ(parameters_of(instance), values);
            EXPECT_EQ(instance.text(Call::get_program_name), "Saved");
            EXPECT_EQ(instance.get_chunk(one_program), chunk);
        }
    }
}

TEST_P(Validation, HostsRoundingModeIsKeptAndChangesNoSample) {
    const Stereo input = noise(20000);
    const auto render_in_mode = [&](unsigned mode) {
        Instance instance(library_);
        const int program = instance.find_program(busiest_program).value();
        // Set once the instance exists and its program is found. Everything from the format to the
        // editor's painting and the sound then runs in this mode.
        _MM_SET_ROUNDING_MODE(mode);
        instance.set_format(44100, 512);
        instance.set_program(program);
        instance.set_parameter(ParamIndex::amount, 0.77F);
        instance.text(Call::get_parameter_text, ParamIndex::amount);
        const host::EditorWindow window(instance);
        window.take_screenshot();
        // Gives the editor's messages a moment to be handled in this mode too.
        host::pump_for(0.05);
        Stereo output = render(instance, input);
        EXPECT_EQ(_MM_GET_ROUNDING_MODE(), mode);
        // The mode belongs to the thread and would otherwise stay on for the comparisons and the
        // tests that follow.
        _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
        return output;
    };
    const Stereo expected = render_in_mode(_MM_ROUND_NEAREST);
    for (const unsigned mode : {_MM_ROUND_DOWN, _MM_ROUND_UP, _MM_ROUND_TOWARD_ZERO}) {
        EXPECT_TRUE(render_in_mode(mode) == expected) << mode;
    }
}

TEST_P(Validation, EditorOpensAndClosesDuringProcessingAndAutomation) {
    Instance instance(library_);
    // Declared after the instance, so the audio thread is joined before the instance goes.
    BusyAudio audio(instance);
    for (int cycle = 0; cycle < 20; ++cycle) {
        const host::EditorWindow window(instance);
        const test::Spot knob = GetParam().controls[ParamIndex::amount];
        window.click(knob.x, knob.y);
        audio.wait_for_blocks();
        // Saves and restores the whole state while the audio thread is changing it.
        EXPECT_TRUE(instance.set_chunk(instance.get_chunk(false), false));
        const host::Screenshot shot = window.take_screenshot();
        EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(GetParam().width, GetParam().height));
        instance.call(Call::close_editor);
        EXPECT_EQ(window.editor(), nullptr);
    }
}

TEST(SideBySide, InstancesOfBothLibrariesDoNotDisturbEachOther) {
    const std::array libraries = {host::Library(test::releases[0].file()),
                                  host::Library(test::releases[1].file())};
    const auto render_busiest = [](Instance& instance) {
        instance.set_program(instance.find_program(busiest_program).value());
        return render(instance, noise(20000));
    };
    Instance alone(libraries[0]);
    const Stereo expected = render_busiest(alone);

    // Lists keep their elements in place, which matters because each audio thread holds a
    // reference to its instance and a pointer to its own object. They are destroyed in reverse
    // order: first the threads stop, then the windows go, then the instances.
    std::list<Instance> others;
    std::list<host::EditorWindow> windows;
    std::list<BusyAudio> audio;
    for (int i = 0; i < 4; ++i) {
        // Instances 0 and 2 come from the first library, 1 and 3 from the second.
        others.emplace_back(libraries[i % 2]);
        windows.emplace_back(others.back(), 600, 200 * i);
        audio.emplace_back(others.back());
    }
    for (const host::Library& library : libraries) {
        Instance instance(library);
        const host::EditorWindow window(instance);
        const host::Screenshot before = window.take_screenshot();
        audio.front().wait_for_blocks();
        EXPECT_TRUE(window.take_screenshot() == before);
        // The expected sound came from the first library alone, so the second must match it sample
        // for sample as well.
        EXPECT_TRUE(render_busiest(instance) == expected);
    }
    for (BusyAudio& each : audio) {
        each.wait_for_blocks();
    }
}

INSTANTIATE_TEST_SUITE_P(, Validation, testing::ValuesIn(test::releases), test::release_name);

} // namespace
