#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

// The bare calls into the operating system behind the foundation's own services.
namespace sys::calls {

std::span<const std::uint8_t> find_resource(const char* type, const char* name);
bool shell_open(const std::string& url);

/// Whether this byte starts a character of two bytes in the system's code page.
bool is_lead_byte(char byte);

/// Creates `folder` and its `subfolder` in the user's application data and returns the full name of a file
/// in there, or an empty text when the user has no such place. All in UTF-8.
std::string make_app_data_path(const std::string& folder, const std::string& subfolder,
                               const std::string& file);

/// Opens a text file for writing, emptying it. The name is in UTF-8.
std::FILE* create_text_file(const std::string& name);

/// Pushes what the C library and the system hold of the file onto its device. False when either fails.
bool flush_to_device(std::FILE* file);

} // namespace sys::calls
