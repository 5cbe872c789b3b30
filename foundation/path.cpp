#include "foundation/path.h"

#include <cstdio>

namespace sys {
namespace {

bool is_separator(char c) {
    return c == '/' || c == '\\';
}

std::size_t find_file_name(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    if (separator != std::string_view::npos) {
        return separator + 1;
    }
    const bool has_drive = path.size() >= 2 && path[1] == ':';
    return has_drive ? 2 : 0;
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
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

} // namespace sys
