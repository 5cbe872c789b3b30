/*
 * Describes each release library as data, its file name and the places to click in its editor, so
 * that the same tests run on every entry of `releases`. Tests take a Release as their parameter;
 * release_name() and PrintTo() make it readable in GoogleTest's output.
 */
#pragma once

#include "tools/test_host/instance.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace test {

// A point in the editor's client coordinates.
struct Spot {
    int x;
    int y;
};

/// A release library, and where a user finds things in its editor.
struct Release {
    const char* name;
    int width;
    int height;
    /// By parameter.
    std::array<Spot, 12> controls;
    Spot value_box;
    Spot second_memory;
    Spot memory_mode;
    Spot load_bank;
    Spot save_bank;
    Spot setup;

    // `+=` appends the ending without a separator, which `/` would add: "veltrane_fx" becomes
    // "veltrane_fx.dll".
    std::filesystem::path file() const { return (std::filesystem::path(VELTRANE_DIST_DIR) / name) += ".dll"; }
};

// clang-format off
inline constexpr std::array releases = {
    Release{.name = "veltrane_fx", .width = 380, .height = 450,
            .controls = {{{102, 161}, {155, 102}, {189, 175}, {109, 408}, {267, 408}, {207, 398},
                          {137, 324}, {189, 324}, {239, 324}, {188, 254}, {137, 257}, {239, 257}}},
            .value_box = {309, 193}, .second_memory = {227, 32}, .memory_mode = {210, 56},
            .load_bank = {227, 13}, .save_bank = {276, 13}, .setup = {326, 13}},
    Release{.name = "veltrane_fx_compact", .width = 642, .height = 130,
            .controls = {{{375, 18}, {68, 99}, {113, 99}, {172, 99}, {217, 99}, {310, 89},
                          {372, 99}, {418, 99}, {464, 99}, {611, 95}, {523, 99}, {569, 99}}},
            .value_box = {170, 38}, .second_memory = {435, 22}, .memory_mode = {491, 24},
            .load_bank = {582, 24}, .save_bank = {611, 24}, .setup = {95, 45}},
};
// clang-format on

inline std::string release_name(const testing::TestParamInfo<Release>& info) {
    // Becomes part of the test's name, so a release's name must be unique and hold only letters,
    // digits and underscores.
    return info.param.name;
}

// GoogleTest finds this by argument type, so it has to stay in the namespace of Release.
inline void PrintTo(const Release& release, std::ostream* stream) {
    *stream << release.name;
}

class LibraryTest : public testing::TestWithParam<Release> {
protected:
    // Loaded anew for each test; GoogleTest sets the parameter before it constructs the fixture.
    host::Library library_{GetParam().file()};
};

} // namespace test
