#pragma once

#include "editor/services/meta_control.h"
#include "gui_toolkit/controls/event_listener.h"

#include <span>

namespace mppi {

class HostGuiInterface;
class NormalizedParamInterface;

/// Writes what the user does with a control to one parameter, with the control's tag as the priority.
class ListenerBase : public pengui::DefaultEventListener {
public:
    /// Takes the parameter for the user, and then shows what it holds, for the control to go on from there.
    void pressed(int tag) override;
    bool may_change(int tag) override;
    void begin_change(int tag) override;
    void end_change(int tag) override;
    /// A refused write is not reported: MetaControl::pick_up() takes the control back.
    double filter_value(double value, int tag) override;

    HostGuiInterface* get_host() const { return host_; }
    void set_host(HostGuiInterface* host) { host_ = host; }

    /// `index` is the DSP's.
    void set_param(int index, NormalizedParamInterface* param);
    int get_param_index() const { return param_index_; }
    NormalizedParamInterface* get_param() const { return param_; }
    NormalizedParamInterface& use_param() const { return *param_; }

    void set_meta_controls(std::span<MetaControl> meta_controls) { meta_controls_ = meta_controls; }
    std::span<MetaControl> get_meta_controls() const { return meta_controls_; }

    /// Sets the control from the parameter, whoever holds it.
    virtual void refresh();

private:
    std::span<MetaControl> meta_controls_;
    HostGuiInterface* host_ = nullptr;
    int param_index_ = -1;
    NormalizedParamInterface* param_ = nullptr;
};

} // namespace mppi
