/*
 * Keeps two options under one registry key, the path of the latest settings file and a flag, and
 * reads them afresh at every call. run_autoload() asks the flag first, then the path, and hands
 * the path to the manager.
 */
#include "framework/settings/setting_autoload.h"

#include "foundation/persistent_key_list.h"

namespace mppi {
namespace {

constexpr const char* latest_file_option = "LatestConfigFile";
constexpr const char* autoload_option = "LatestConfigAutoload";

} // namespace

std::optional<std::string> SettingAutoload::read_latest_file() const {
    return sys::read_option(build_key_path(), latest_file_option);
}

int SettingAutoload::write_latest_file(const std::string& path) const {
    return sys::write_option(build_key_path(), latest_file_option, path) ? 0 : -1;
}

bool SettingAutoload::get_autoload() const {
    // A missing flag reads as empty and means off; otherwise the first character decides, so "1"
    // is on and "0" is off.
    const std::string flag = sys::read_option(build_key_path(), autoload_option).value_or("");
    return !flag.empty() && flag.front() != '0';
}

int SettingAutoload::set_autoload(bool on) const {
    return sys::write_option(build_key_path(), autoload_option, on ? "1" : "0") ? 0 : -1;
}

int SettingAutoload::run_autoload() {
    const auto path = get_autoload() ? read_latest_file() : std::nullopt;
    return path ? manager_.load_file(*path) : 0;
}

} // namespace mppi
