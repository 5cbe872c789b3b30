#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The operating system as the native builds see it. All of it may be used from any thread.
namespace test {

/// Moves the clock behind sys::get_time_s(), by whole milliseconds. Nothing else moves it.
void advance_clock(double seconds);

/// Makes a set that the "resources" build wrote ("presets", "full", "small") available to
/// sys::get_resource().
void add_resource_set(const std::string& set);
void add_resource(const std::string& type, const std::string& name, std::vector<std::uint8_t> bytes);
void remove_resource(const std::string& type, const std::string& name);

/// What sys::open_url() and sys::print_debug() were given since the last call.
std::vector<std::string> take_opened_urls();
std::string take_debug_output();

/// The answer of sys::get_module_file_name().
void set_module_file_name(const std::string& name);

/// While set, no registry key can be opened or created.
void deny_registry(bool denied);

/// While set, no file reaches its device: flushing one fails. FullDisk sets it.
void fail_flushes(bool failing);

/// Empties the registry, the resources and the records above; the clock runs on.
void reset_system();

} // namespace test
