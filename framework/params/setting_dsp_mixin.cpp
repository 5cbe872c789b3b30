/*
 * Sets up the settings manager and then adds the host's parts as its clients. The manager's init()
 * has to succeed first, and the first code other than 0 ends the adding and is returned.
 */
#include "framework/params/setting_dsp_mixin.h"

#include "framework/midi/midi_mgr.h"
#include "framework/params/param_reorder.h"

#include <array>

namespace mppi {

int SettingDspMixin::init_settings() {
    int status = setting_mgr_.init(*this);
    const std::array<basic::SettingClientInterface*, 2> clients = {get_host()->get_midi_mgr(),
                                                                   get_host()->get_param_reorder()};
    for (basic::SettingClientInterface* client : clients) {
        if (status == 0 && client != nullptr) {
            status = setting_mgr_.add_client(*client);
        }
    }
    return status;
}

} // namespace mppi
