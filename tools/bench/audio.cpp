/*
 * Times the effect on noise and on the silence after it, and weighs the memory of an instance.
 * Each time is the shortest of many runs, and the effect's is set against a bare recursion on the
 * same machine, which makes the speed aims ratios and not times. The rounds repeat a fixed order
 * on one instance, noise and then silence, so that the tail of the noise decays through the
 * seconds being timed.
 */
#include "tools/bench/audio.h"

#include "tools/bench/figures.h"
#include "tools/bench/process_usage.h"
#include "tools/test_host/instance.h"

#include <array>
#include <list>
#include <random>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

constexpr int sample_rate = 48000;
constexpr int block_len = 512;

/// The frames timed at once: short enough that some runs go undisturbed on a busy machine.
constexpr int run_len = 16 * block_len;
// 48000 / 8192 is 5 in whole numbers, and one more makes 6 runs, or 49152 frames: slightly over a
// second.
constexpr int runs_per_second = sample_rate / run_len + 1;

/// The slowest tail, the envelope's, needs two minutes to reach the denormal numbers.
constexpr int silence_seconds = 150;
constexpr int nbr_rounds = 20;

struct Program {
    const char* name;
    double max_floors;
};

constexpr Program programs[] = {{"Simple Up", 3.5}, {"The clown and the lady", 7}};
constexpr double max_silence_ratio = 1.2;
constexpr double max_megabytes = 4;

using Channel = std::vector<float>;
using Stereo = std::array<Channel, 2>;

Stereo make_silence() {
    return {Channel(run_len), Channel(run_len)};
}

// The generator has its default seed, so each call makes the same noise. The two channels differ,
// as they draw from it one after the other.
Stereo make_noise() {
    std::minstd_rand random;
    std::uniform_real_distribution<float> sample(-0.5f, 0.5f);
    Stereo noise = make_silence();
    for (Channel& channel : noise) {
        std::ranges::generate(channel, [&] { return sample(random); });
    }
    return noise;
}

/// The yardstick: the recursion of one high-pass. Each sample waits for the one before, so no version of the
/// effect can be faster.
[[gnu::noinline]] void run_floor(const Channel& in, Channel& out) {
    constexpr float a1 = -1.9959702f;
    constexpr float a2 = 0.9959783f;
    float y1 = 0;
    float y2 = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        out[i] = in[i] - (y2 * a2 + y1 * a1);
        y2 = y1;
        y1 = out[i];
    }
}

// `run_len` must stay a multiple of `block_len`, or the last block would reach past the end of the
// buffers.
void run_effect(host::Instance& instance, Stereo& in, Stereo& out) {
    for (int start = 0; start < run_len; start += block_len) {
        float* inputs[] = {&in[0][start], &in[1][start]};
        float* outputs[] = {&out[0][start], &out[1][start]};
        instance.process(inputs, outputs, block_len);
    }
}

host::Workstation make_workstation() {
    return {.sample_rate = sample_rate, .block_size = block_len};
}

void measure_program(const host::Library& library, const Program& program) {
    host::Instance instance(library, make_workstation());
    const std::optional<int> index = instance.find_program(program.name);
    if (!index) {
        throw std::runtime_error(std::string("the library has no program \"") + program.name + '"');
    }
    instance.set_program(*index);

    Stereo noise = make_noise();
    Stereo silence = make_silence();
    Stereo out = make_silence();
    BestTime floor;
    BestTime signal;
    std::vector<BestTime> seconds_of_silence(silence_seconds);
    for (int round = 0; round < nbr_rounds; ++round) {
        // The floor and the effect take turns, so a change in the machine's speed touches both
        // sides of their ratio.
        for (int run = 0; run < runs_per_second; ++run) {
            floor.run([&] { run_floor(noise[0], out[0]); });
            signal.run([&] { run_effect(instance, noise, out); });
        }
        // Each entry gathers the runs of the same second after the noise over all the rounds: 6
        // runs in each of 20 rounds, so it holds the best of 120.
        for (BestTime& second : seconds_of_silence) {
            for (int run = 0; run < runs_per_second; ++run) {
                second.run([&] { run_effect(instance, silence, out); });
            }
        }
    }
    // Best times are compared, so a second counts as slow only if none of its runs was quick.
    const BestTime worst_silence = std::ranges::max(seconds_of_silence, {}, &BestTime::seconds);

    // A run of 81.92 microseconds, for example, comes to 10 ns for each of its 8192 frames.
    constexpr double nanoseconds_per_frame = 1e9 / run_len;
    print_heading(std::string(program.name) + ", at 48 kHz in blocks of 512");
    print_figure("Floor: a sample of one high-pass recursion", floor.seconds() * nanoseconds_per_frame, "ns");
    print_figure("A stereo frame", signal.seconds() * nanoseconds_per_frame, "ns");
    print_figure("A stereo frame, against the floor", signal.seconds() / floor.seconds(), "times",
                 program.max_floors);
    print_figure("Slowest second of silence, against a signal", worst_silence.seconds() / signal.seconds(),
                 "times", max_silence_ratio);
}

void measure_memory(const host::Library& library) {
    constexpr int nbr_instances = 16;
    constexpr double megabyte = 1e6;
    Stereo noise = make_noise();
    Stereo out = make_silence();
    // Keeps every instance alive until the end, so that none can reuse another's memory. A list
    // also never moves its elements as it grows.
    std::list<host::Instance> instances;
    const auto add_instance = [&] {
        // Memory counts as resident only once it is touched, so each instance also processes a run
        // of noise.
        run_effect(instances.emplace_back(library, make_workstation()), noise, out);
    };

    // The first also brings in what all of them share.
    add_instance();
    const auto before = static_cast<double>(get_resident_memory());
    for (int i = 0; i < nbr_instances; ++i) {
        add_instance();
    }
    // Both sides are converted before the subtraction, so a drop in resident memory gives a
    // negative figure and not a huge unsigned one.
    const double added = static_cast<double>(get_resident_memory()) - before;

    print_heading("Memory");
    print_figure("An instance at 48 kHz", added / nbr_instances / megabyte, "MB", max_megabytes);
}

} // namespace

void measure_audio(const host::Library& library) {
    // Memory comes first, while the heap holds nothing that instances have freed.
    measure_memory(library);
    for (const Program& program : programs) {
        measure_program(library, program);
    }
}

} // namespace bench
