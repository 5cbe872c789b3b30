#pragma once

#include "framework/vst2/vst2_win_plugin.h"

#include <memory>
#include <string_view>

namespace mppi {

/// Links the parts to each other and to the host, initialises them and selects the first program. To hand the
/// instance to the host, release it and return its record: the host's close call deletes it.
///
/// When it throws, the parts have been deleted.
std::unique_ptr<Vst2WinPlugin> create_plugin(vst2::HostCallback callback, PluginParts parts,
                                             std::string_view data_dir_name);

} // namespace mppi
