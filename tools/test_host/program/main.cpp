/*
 * Runs a plug-in from the command line. After parsing, run obtains the sound first, because its
 * sample rate configures the instance, then loads the library and creates the plug-in. The prepare
 * step applies the chosen program and settings before one command lists, renders or opens the
 * editor. Errors travel as exceptions to wmain, which turns them into a message and an exit
 * status.
 */
#include "tools/test_host/editor_window.h"
#include "tools/test_host/files.h"
#include "tools/test_host/program/options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace host {
namespace {

/// A plucked arpeggio. Its harmonics make a shift easy to hear, and its gaps the echoes.
Sound make_tune() {
    constexpr int sample_rate = 48000;
    constexpr int note_length = sample_rate / 2;
    constexpr int nbr_harmonics = 6;
    Sound sound{sample_rate, {}, {}};
    // Six notes of half a second make 3 s, or 144000 frames.
    for (const double pitch : {220.0, 277.18, 329.63, 440.0, 329.63, 220.0}) {
        for (int i = 0; i < note_length; ++i) {
            const double time = static_cast<double>(i) / sample_rate;
            double sample = 0;
            for (int harmonic = 1; harmonic <= nbr_harmonics; ++harmonic) {
                // Higher harmonics start quieter and fade faster. The levels add up to at most
                // 0.25 * 2.45, about 0.61, so the tune stays below full scale. After half a second
                // the fundamental is down to e^-5, under 1 % of its start.
                const double level = 0.25 / harmonic * std::exp(-(9 + harmonic) * time);
                sample += level * std::sin(2 * std::numbers::pi * pitch * harmonic * time);
            }
            sound.left.push_back(static_cast<float>(sample));
        }
    }
    sound.right = sound.left;
    return sound;
}

/// Windows-1252 to UTF-8, as far as the two agree with Latin-1.
std::string printable(const std::string& text) {
    std::string result;
    for (const std::uint8_t c : text) {
        if (c >= 0x80) {
            // 0xE9 becomes 0xC3 0xA9: the top two bits go into the lead byte, and the mask below
            // clears bit 6 for the second one.
            result += static_cast<char>(0xC0 | c >> 6);
        }
        result += static_cast<char>(c >= 0x80 ? c & 0xBF : c);
    }
    return result;
}

int find_parameter(Instance& instance, const std::string& name) {
    const int count = instance.record().nbr_parameters;
    for (int index = 0; index < count; ++index) {
        // Accepts the exact name or the number. Both are tried at each index, so the lowest index
        // that fits either wins.
        if (instance.text(Call::get_parameter_name, index) == name ||
            parse_int(name, 0, count - 1) == index) {
            return index;
        }
    }
    throw UsageError("there is no parameter \"" + name + "\"; the command list shows them");
}

void run_silence(Instance& instance) {
    // Fresh zeros for each call, since the plug-in writes its output over them.
    std::array<float, 256> left{};
    std::array<float, 256> right{};
    instance.process(left, right);
}

void prepare(Instance& instance, const Options& options) {
    if (options.program) {
        // A number in range is taken as an index before names are searched, so a program whose
        // name is such a number is reached by its index.
        auto index = parse_int(*options.program, 0, instance.record().nbr_programs - 1);
        index = index ? index : instance.find_program(*options.program);
        if (!index) {
            throw UsageError("there is no program \"" + *options.program + "\"; the command list shows them");
        }
        // Comes before the settings, since a program brings parameter values of its own.
        instance.set_program(*index);
    }
    // The tempo reaches a plug-in with its first block, and typed times depend on it.
    run_silence(instance);
    for (const auto& [parameter, text] : options.settings) {
        if (!instance.type_parameter(find_parameter(instance, parameter), text)) {
            throw UsageError(
                std::string("parameter ").append(parameter).append(" does not understand ").append(text));
        }
    }
    // Suspending and resuming ends the glides that the new values would start.
    instance.call(Call::set_active, 0, 0);
    instance.call(Call::set_active, 0, 1);
}

void list(Instance& instance) {
    std::printf("%s\n\nPrograms:\n", instance.text(Call::get_product).c_str());
    for (int i = 0; i < instance.record().nbr_programs; ++i) {
        std::printf("%4d  %s\n", i, printable(instance.text(Call::get_program_name_at, i)).c_str());
    }
    // Runs after prepare, so the values below reflect the program and settings from the command
    // line.
    std::printf("\nParameters of \"%s\":\n", printable(instance.text(Call::get_program_name)).c_str());
    for (int i = 0; i < instance.record().nbr_parameters; ++i) {
        std::printf("%4d  %-16s %s %s\n", i, instance.text(Call::get_parameter_name, i).c_str(),
                    instance.text(Call::get_parameter_text, i).c_str(),
                    instance.text(Call::get_parameter_unit, i).c_str());
    }
}

void render(Instance& instance, Sound sound, const Options& options) {
    // A tail of 2 s at 48000 Hz adds 96000 frames. The new frames are zeros, so echoes ring out
    // into silence.
    const std::size_t length = sound.left.size() + std::lround(options.tail * sound.sample_rate);
    sound.left.resize(length);
    sound.right.resize(length);
    instance.process(sound.left, sound.right);
    write_wav(options.output, sound);
    std::printf("Wrote %s: %.1f s through \"%s\"\n", options.output.string().c_str(),
                static_cast<double>(length) / sound.sample_rate,
                printable(instance.text(Call::get_program_name)).c_str());
}

void edit(Instance& instance, const Options& options) {
    constexpr double longest_animation = 1.2;
    const EditorWindow window(instance);
    for (const auto& [x, y] : options.clicks) {
        window.click(x, y);
    }
    // Stands in for a workstation's audio and idle calls: each poll feeds a silent block, so that
    // parameter changes and time-dependent displays can move on, and then gives the editor its
    // idle time.
    const auto run = [&] {
        run_silence(instance);
        instance.call(Call::editor_idle);
        return window.is_dismissed();
    };
    // Without a screenshot the editor stays until the user closes the window. Otherwise it gets up
    // to 1.2 s to settle before the picture is taken.
    if (options.screenshot.empty()) {
        pump_until(run, std::numeric_limits<double>::infinity());
    } else {
        pump_until(run, longest_animation);
        write_png(options.screenshot, window.take_screenshot());
    }
    // Made while the window still exists, since the plug-in's own window lies inside it; the outer
    // one goes when this function returns.
    instance.call(Call::close_editor);
}

void run(const Options& options) {
    Sound sound = options.input.empty() ? make_tune() : read_wav(options.input);
    // Declared before the instance and so destroyed after it: the closing call still needs the
    // library's code.
    const Library library(options.library);
    Instance instance(library,
                      {.sample_rate = static_cast<float>(sound.sample_rate), .tempo = options.tempo});
    prepare(instance, options);
    switch (options.command) {
    case Options::Command::list:
        return list(instance);
    case Options::Command::render:
        return render(instance, std::move(sound), options);
    case Options::Command::editor:
        return edit(instance, options);
    }
}

} // namespace
} // namespace host

int wmain(int argc, wchar_t** argv) {
    const std::vector<std::wstring> arguments(argv + 1, argv + argc);
    // Looked for before parsing, so that help appears even beside arguments that would be refused.
    if (std::find(arguments.begin(), arguments.end(), L"--help") != arguments.end()) {
        std::fputs(host::usage, stdout);
        return 0;
    }
    try {
        host::run(host::parse_options(arguments));
        return 0;
    } catch (const host::UsageError& error) {
        std::fprintf(stderr, "test_host: %s\nSee test_host --help.\n", host::printable(error.what()).c_str());
        // Status 2 marks wrong arguments, 1 any other failure.
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "test_host: %s\n", error.what());
        return 1;
    }
}
