#pragma once

#include "framework/settings/setting_mgr_interface.h"

#include <optional>
#include <string>
#include <string_view>

namespace mppi {

/// Remembers the last settings file in the registry, for all instances, and whether a new one loads it.
/// What cannot be read counts as not set; the writers return 0 or -1.
class SettingAutoload {
public:
    explicit SettingAutoload(basic::SettingMgrInterface& manager) : manager_(manager) {}

    /// The plug-in's registry path, "maker/name".
    void set_base_path(std::string_view path) { base_path_ = path; }
    std::string build_key_path() const { return base_path_ + "/Autoload/"; }

    std::optional<std::string> read_latest_file() const;
    /// Empty when there is none.
    std::string get_latest_file() const { return read_latest_file().value_or(""); }
    bool has_latest_file() const { return read_latest_file().has_value(); }
    int write_latest_file(const std::string& path) const;

    bool get_autoload() const;
    int set_autoload(bool on) const;

    /// The result of loading the last file, or 0 when autoload is off or there is none.
    int run_autoload();

private:
    basic::SettingMgrInterface& manager_;
    std::string base_path_;
};

} // namespace mppi
