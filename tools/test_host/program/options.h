#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace host {

extern const char* const usage;

struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    enum class Command { list, render, editor };

    Command command = Command::list;
    std::filesystem::path library;
    std::filesystem::path input;
    std::filesystem::path output;
    std::filesystem::path screenshot;
    /// A number or a name.
    std::optional<std::string> program;
    /// A parameter's number or name, and the text to type into it.
    std::vector<std::pair<std::string, std::string>> settings;
    std::optional<double> tempo = 120;
    double tail = 2;
    std::vector<std::pair<int, int>> clicks;
};

/// The arguments come without the program's name. Throws UsageError.
Options parse_options(std::span<const std::wstring> arguments);

/// Nothing unless the whole text is a number from `low` to `high`.
std::optional<int> parse_int(const std::string& text, int low, int high);

} // namespace host
