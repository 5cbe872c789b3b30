#pragma once

#include "tools/test_host/editor_window.h"

#include <filesystem>
#include <vector>

// The files of the test host. Every failure throws std::runtime_error with a message for the user, and a
// file is written whole or not at all.
namespace host {

struct Sound {
    int sample_rate = 0;
    std::vector<float> left;
    std::vector<float> right;
};

/// Reads a mono or stereo WAV file of 16-, 24- or 32-bit integers or 32-bit floats. Mono feeds both channels.
Sound read_wav(const std::filesystem::path& file);
/// Writes 32-bit floats, so that nothing clips.
void write_wav(const std::filesystem::path& file, const Sound& sound);

void write_png(const std::filesystem::path& file, const Screenshot& shot);

} // namespace host
