/*
 * Turns the command line into an Options value, or throws UsageError with a message that names the
 * trouble. parse_options takes the library and the command first, then hands the rest to apply in
 * pairs of option and value. apply checks that the option suits the command and stores the value.
 * Names, settings and numbers are narrowed to one byte a character on the way, while file paths
 * keep their wide text.
 */
#include "tools/test_host/program/options.h"

#include <charconv>
#include <map>

namespace host {

const char* const usage = R"(Usage: test_host LIBRARY COMMAND [OPTION...]
Loads a VST 2 effect as a workstation would.

Commands:
  list                 Show the programs and the parameters
  render               Play a sound through the effect
  editor               Open the effect's editor

For every command:
  --program PROGRAM    Select a program, by number or by name
  --set PARAM=TEXT     Type a value into a parameter, given by number or by name; may be repeated
  --tempo BPM          The host's tempo (default 120), or "none"

For render:
  --in FILE            A WAV file (default: a short tune)
  --out FILE           The WAV file to write
  --tail SECONDS       Silence to add, so that echoes ring out (default 2)

For editor:
  --click X,Y          Click there once the editor is open; may be repeated
  --screenshot FILE    Save the editor as a PNG file and end
)";

namespace {

/// Plug-ins know one byte a character; this is right for the letters of Western Europe.
std::string narrow(const std::wstring& text) {
    // An é (0xE9) keeps its value in one byte, while a € (0x20AC) becomes a question mark.
    std::string result;
    for (const wchar_t c : text) {
        result += c <= 0xFF ? static_cast<char>(c) : '?';
    }
    return result;
}

template <class Number>
std::optional<Number> parse_number(const std::string& text, Number low, Number high) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so the end must have been
    // reached: "12x" fails, and so does "1.5" read as an int. Empty text fails through ec, and a
    // NaN fails the comparisons with the bounds.
    const bool good = result.ec == std::errc() && result.ptr == end && value >= low && value <= high;
    return good ? std::optional(value) : std::nullopt;
}

// The type of the bounds decides how the text is read: 1.0 and 1000.0 allow fractions, 0 and 9999
// do not. The message prints the bounds as int, so a fractional bound would be shown cut off.
template <class Number>
Number require_number(const std::string& option, const std::string& text, Number low, Number high) {
    if (const auto value = parse_number(text, low, high)) {
        return *value;
    }
    throw UsageError(option + " needs a number from " + std::to_string(static_cast<int>(low)) + " to " +
                     std::to_string(static_cast<int>(high)) + ", not \"" + text + '"');
}

std::pair<std::string, std::string> split(const std::string& option, const std::string& text,
                                          char separator) {
    // Only the first separator counts, so "Mode=a=b" gives "Mode" and "a=b". Either half may be
    // empty.
    const std::size_t position = text.find(separator);
    if (position == std::string::npos) {
        throw UsageError(option + " needs two values with \"" + separator + "\" between them");
    }
    return {text.substr(0, position), text.substr(position + 1)};
}

// Needs options.command to be set already, because an option of another command must fall through
// to the final error. When an option is repeated, --set and --click add to their lists, and the
// others overwrite the earlier value.
void apply(Options& options, const std::string& option, const std::wstring& value) {
    const std::string text = narrow(value);
    const bool renders = options.command == Options::Command::render;
    const bool edits = options.command == Options::Command::editor;
    if (option == "--program") {
        options.program = text;
    } else if (option == "--set") {
        options.settings.push_back(split(option, text, '='));
    } else if (option == "--tempo") {
        options.tempo =
            text == "none" ? std::nullopt : std::optional(require_number(option, text, 1.0, 1000.0));
    } else if (renders && option == "--in") {
        options.input = value;
    } else if (renders && option == "--out") {
        options.output = value;
    } else if (renders && option == "--tail") {
        options.tail = require_number(option, text, 0.0, 600.0);
    } else if (edits && option == "--screenshot") {
        options.screenshot = value;
    } else if (edits && option == "--click") {
        const auto [x, y] = split(option, text, ',');
        // A third number is refused here: "1,2,3" splits into "1" and "2,3", and the latter is not
        // a whole number.
        options.clicks.emplace_back(require_number(option, x, 0, 9999), require_number(option, y, 0, 9999));
    } else {
        throw UsageError("this command has no option " + option);
    }
}

} // namespace

Options parse_options(std::span<const std::wstring> arguments) {
    if (arguments.size() < 2) {
        throw UsageError("a library and a command are needed");
    }
    const std::map<std::wstring, Options::Command> commands = {{L"list", Options::Command::list},
                                                               {L"render", Options::Command::render},
                                                               {L"editor", Options::Command::editor}};
    if (!commands.contains(arguments[1])) {
        throw UsageError("there is no command \"" + narrow(arguments[1]) + '"');
    }

    Options options;
    options.library = arguments[0];
    options.command = commands.at(arguments[1]);
    // Each option takes exactly one value, hence the step of two. With "x.dll list --tempo 90", i
    // is 2 and then 4, which ends the loop; without the 90, i + 1 equals the size of 3 and the
    // error is thrown. A value is taken as it stands, even if it begins with dashes.
    for (std::size_t i = 2; i < arguments.size(); i += 2) {
        if (i + 1 == arguments.size()) {
            throw UsageError(narrow(arguments[i]) + " needs a value");
        }
        apply(options, narrow(arguments[i]), arguments[i + 1]);
    }
    if (options.command == Options::Command::render && options.output.empty()) {
        throw UsageError("render needs --out");
    }
    return options;
}

std::optional<int> parse_int(const std::string& text, int low, int high) {
    return parse_number(text, low, high);
}

} // namespace host
