#include "foundation/path.h"

#include "foundation/file_io.h"
#include "foundation/system_calls.h"

namespace sys {
namespace {

bool is_separator(char c) {
    return c == '/' || c == '\\';
}

std::size_t find_file_name(std::string_view path) {
    const bool has_drive = path.size() >= 2 && path[1] == ':';
    std::size_t start = has_drive ? 2 : 0;
    // From the front, because in East Asian code pages the second byte of a character may be a backslash.
    for (std::size_t i = start; i < path.size(); i += calls::is_lead_byte(path[i]) ? 2 : 1) {
        if (is_separator(path[i])) {
            start = i + 1;
        }
    }
    return start;
}

} // namespace

std::string escape_path(std::string_view path) {
    std::string text;
    for (const char c : path) {
        if (is_separator(c)) {
            text += "^/";
        } else if (c == '^') {
            text += "^^";
        } else {
            text += c;
        }
    }
    return text;
}

std::string unescape_path(std::string_view text) {
    std::string path;
    bool escaped = false;
    for (const char c : text) {
        if (escaped ? c == '/' || c == '^' : c != '^') {
            path += c;
        }
        escaped = !escaped && c == '^';
    }
    return path;
}

std::string get_file_name(std::string_view path) {
    return std::string(path.substr(find_file_name(path)));
}

std::string get_dir(std::string_view path) {
    std::string dir(path.substr(0, find_file_name(path)));
    if (!dir.empty() && is_separator(dir.back())) {
        dir.pop_back();
    }
    return dir;
}

bool file_exists(const std::string& path) {
    return FileReader(path).is_open();
}

} // namespace sys
