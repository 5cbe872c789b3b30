/*
 * Copies the manager's owner and receiver pointers once; later changes there are not followed.
 */
#include "framework/midi/midi_dev_interface.h"

#include "framework/midi/midi_mgr.h"

namespace mppi {

void MidiDevInterface::set_midi_mgr(MidiMgr& mgr) {
    mgr_ = &mgr;
    owner_ = mgr.get_owner();
    receiver_ = mgr.get_receiver();
}

} // namespace mppi
