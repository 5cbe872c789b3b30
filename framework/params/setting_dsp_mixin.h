#pragma once

#include "framework/dsp_interface.h"
#include "framework/settings/setting_mgr.h"

namespace mppi {

/// The part of a DSP that keeps the settings manager.
class SettingDspMixin : public virtual DspInterface {
public:
    basic::SettingMgrInterface* get_setting_mgr_interface() override { return &setting_mgr_; }
    SettingMgr* get_setting_mgr() override { return &setting_mgr_; }

    /// For the DSP's init(): makes the host's MIDI manager and display order, where it has them, part of
    /// the settings. Returns 0 or the manager's code.
    int init_settings();

private:
    SettingMgr setting_mgr_;
};

} // namespace mppi
