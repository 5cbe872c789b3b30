#pragma once

#include <string>
#include <string_view>

// File names are in the system's code page, and both "/" and "\" separate folders.
namespace sys {

/// Writes "^/" for each separator and "^^" for each "^".
std::string escape_path(std::string_view path);
std::string unescape_path(std::string_view text);

/// The name with its extension.
std::string get_file_name(std::string_view path);
/// The drive and folder, without a trailing separator.
std::string get_dir(std::string_view path);

/// Whether the file can be opened for reading.
bool file_exists(const std::string& path);

/// Renames `from` to `to` in one step, replacing the file that is there. When it fails, both are as they
/// were.
bool replace_file(const std::string& from, const std::string& to);

} // namespace sys
