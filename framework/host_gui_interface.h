#pragma once

#include "framework/host_interface.h"

#include <string>
#include <string_view>

namespace mppi {

/// The host as the editor sees it.
class HostGuiInterface : public HostInterface {
public:
    /// Called by the editor's init().
    virtual void init() = 0;

    /// See info_keys.h.
    virtual std::string get_str_info(std::string_view key) const = 0;

    /// In pixels. Returns 0, or -1 when the host refuses.
    virtual int resize_window(int width, int height) = 0;
};

} // namespace mppi
