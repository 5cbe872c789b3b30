#pragma once

#include <cstdint>
#include <span>
#include <string>

// General services of the operating system. Any thread may call them; failures are return values.
namespace sys {

/// The library's own module handle, stored once when it is loaded.
void set_module(void* handle);
void* get_module();
/// The library's full file name; empty when the system does not tell.
std::string get_module_file_name();

/// The system's millisecond count, which wraps after 49.7 days.
std::uint32_t get_tick_count();
/// Seconds since the system started, in steps of a millisecond. Never goes back, never locks.
double get_time_s();

/// The bytes of one of the library's resources, valid while it is loaded; empty when there is no such one.
std::span<const std::uint8_t> get_resource(const char* type, const char* name);

/// Opens the page in the user's browser. Returns 0, or -1.
int open_url(const std::string& url);

/// Writes to the debugger's output.
void print_debug(const char* text);
/// Writes the system's text for one of its error codes to the debugger's output, and returns it.
std::string print_win_error(unsigned long error_code);

} // namespace sys
