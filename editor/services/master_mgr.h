#pragma once

#include "editor/services/meta_control.h"

#include <span>

namespace mppi {

class DspInterface;
class HostGuiInterface;
class ListenerBase;
class NumParamMgrInterface;

/// What the parameter managers of one editor share. It owns none of it.
class MasterMgr {
public:
    MasterMgr() = default;
    MasterMgr(std::span<MetaControl> meta_controls, HostGuiInterface* host, DspInterface* dsp)
        : host_(host), meta_controls_(meta_controls), dsp_(dsp) {}

    HostGuiInterface* get_host() const { return host_; }
    void set_host(HostGuiInterface* host) { host_ = host; }

    /// By the DSP's parameter index.
    std::span<MetaControl> get_meta_controls() const { return meta_controls_; }
    void set_meta_controls(std::span<MetaControl> meta_controls) { meta_controls_ = meta_controls; }

    /// The manager whose boxes are shown, or null.
    NumParamMgrInterface* get_active() const { return active_; }
    void set_active(NumParamMgrInterface* active) { active_ = active; }

    DspInterface* get_dsp() const { return dsp_; }
    void set_dsp(DspInterface* dsp) { dsp_ = dsp; }

    /// Ties the control, through the listener, to the DSP's parameter `index`.
    void bind(pengui::ControlInterface& control, ListenerBase& listener, int index) const;

private:
    HostGuiInterface* host_ = nullptr;
    std::span<MetaControl> meta_controls_;
    NumParamMgrInterface* active_ = nullptr;
    DspInterface* dsp_ = nullptr;
};

} // namespace mppi
