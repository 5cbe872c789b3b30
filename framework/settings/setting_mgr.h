#pragma once

#include "framework/settings/setting_autoload.h"
#include "framework/settings/setting_mgr_interface.h"

#include <optional>
#include <string>

namespace mppi {

class DspInterface;

/// The settings of one plug-in: its files carry its name and version, and it loads no other's.
class SettingMgr : public basic::SettingMgrInterface {
public:
    static constexpr int foreign_file = -3071;

    SettingMgr() = default;
    SettingMgr(const SettingMgr&) = delete;
    SettingMgr& operator=(const SettingMgr&) = delete;

    /// Takes the plug-in's name, version and maker from the DSP. Returns 0.
    int init(const DspInterface& info);
    void deinit();

    /// Null unless initialised.
    SettingAutoload* get_autoload() { return autoload_ ? &*autoload_ : nullptr; }

protected:
    void pre_load(basic::ConfKeyMulti& root, const std::string& path, int& status) override;
    void pre_save(basic::ConfKeyMulti& root, const std::string& path, int& status) override;

private:
    std::string section_;
    std::string version_text_;
    std::optional<SettingAutoload> autoload_;
};

} // namespace mppi
