/*
 * Prepares a listener with the host, the records and its parameter, and then ties it to the
 * control in that parameter's record.
 */
#include "editor/services/master_mgr.h"

#include "editor/services/listener_base.h"
#include "framework/dsp_interface.h"

namespace mppi {

void MasterMgr::bind(pengui::ControlInterface& control, ListenerBase& listener, int index) const {
    listener.set_host(host_);
    listener.set_meta_controls(meta_controls_);
    listener.set_param(index, &dsp_->use_param(index));
    meta_controls_[index].set_control(control, listener);
}

} // namespace mppi
