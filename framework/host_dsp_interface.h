#pragma once

#include "framework/host_interface.h"

namespace mppi {

struct HostTimeInfo;
class ParamReorder;

/// The host as the DSP sees it.
class HostDspInterface : public HostInterface {
public:
    /// Called by the DSP's init(), with 1. Returns 0 on success.
    virtual int init(int mode) = 0;

    /// Audio thread. Fills in what `info` marks as wanted.
    virtual void get_time_info(HostTimeInfo& info) const = 0;
    virtual bool is_input_connected(int bus, int channel) const = 0;
    virtual bool is_output_connected(int bus, int channel) const = 0;

    /// See PluginCmdInterface.
    virtual bool set_param(int index, float value, Priority priority) = 0;
    virtual bool automate_param(int index, float value) = 0;

    virtual ParamReorder* get_param_reorder() const = 0;

    /// Has the DSP's background task run from now on. Returns 0, or -1 when there is none or it already runs.
    virtual int start_bkg_task() = 0;
    /// A pass that is under way still ends.
    virtual void stop_bkg_task() = 0;

    /// Reserved: returns 0.
    virtual int spare_op() { return 0; }
};

} // namespace mppi
