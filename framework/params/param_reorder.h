#pragma once

#include "framework/settings/setting_client_interface.h"

#include <atomic>
#include <vector>

namespace mppi {

class DspInterface;

/// The order in which the host lists the parameters. Only a settings file changes it.
///
/// Any thread may convert while the settings load, and gets its answer from the old order or the new one.
class ParamReorder : public basic::SettingClientInterface {
public:
    /// Starts with the DSP's own order. Call it before other threads use the object.
    void init(DspInterface& dsp);

    /// An index out of range comes back as it is.
    int conv_display_to_param(int display) const;
    int conv_param_to_display(int param) const;

    int save_settings(basic::ConfKeyMulti& root) override;
    /// Whatever the stored list lacks or gets wrong is made up for, so that each parameter has one place.
    int load_settings(const basic::ConfKeyMulti& root) override;

private:
    using IndexMap = std::vector<std::atomic<int>>;

    int get_nbr_params() const { return static_cast<int>(display_to_param_.size()); }
    void place(int param, int display);

    DspInterface* dsp_ = nullptr;
    IndexMap param_to_display_;
    IndexMap display_to_param_;
};

} // namespace mppi
