/*
 * Ties settings files to one plug-in through the name of the root key. init() derives that name
 * and the version text, pre_save() puts both into the tree, and pre_load() compares the name
 * alone, so a file of another version still loads. Call init() before saving or loading.
 */
#include "framework/settings/setting_mgr.h"

#include "foundation/conf_key/conf_key_data.h"
#include "foundation/conf_key/conf_key_multi.h"
#include "framework/dsp_interface.h"
#include "framework/info_keys.h"

#include <array>
#include <cstdio>

namespace mppi {

int SettingMgr::init(const DspInterface& info) {
    const std::string name = info.get_str_info(info_key::plugin_name);
    section_ = basic::ConfKeyInterface::make_valid_name(name) + "_config_section";

    std::array<char, 32> version{};
    // Two decimals: 1.5 becomes "1.50".
    std::snprintf(version.data(), version.size(), "%.2f", info.get_num_info(info_key::plugin_version));
    version_text_ = version.data();

    autoload_.emplace(*this).set_base_path(info.get_str_info(info_key::manufacturer) + "/" + name);
    return 0;
}

void SettingMgr::deinit() {
    autoload_.reset();
    section_.clear();
    version_text_.clear();
}

void SettingMgr::pre_load(basic::ConfKeyMulti& root, const std::string& /*path*/, int& status) {
    // An earlier failure keeps its own code.
    if (status == 0 && root.get_name() != section_) {
        status = foreign_file;
    }
}

void SettingMgr::pre_save(basic::ConfKeyMulti& root, const std::string& /*path*/, int& status) {
    if (status == 0) {
        root.set_name(section_);
        root.set_key(basic::ConfKeyData("version", version_text_));
    }
}

} // namespace mppi
