/*
 * Offers the plug-in's host as one entry in each device list and lends out its two member ports
 * for the indices in its ranges. The plug-in and the manager reach both ports through
 * plugin_changed().
 */
#include "framework/midi/vst2/vst2_midi_dev_sel_comp.h"

namespace mppi {

int Vst2MidiDevSelComp::open() {
    const int result = in_.init();
    // When the input fails, its code is returned and the output is not initialised.
    return result != 0 ? result : out_.init();
}

void Vst2MidiDevSelComp::close() {
    out_.close();
    out_.deinit();
    // Or the host's next events would reach channels that have no receiver any more.
    in_.close();
    in_.deinit();
}

int Vst2MidiDevSelComp::enum_in(int /*first*/) {
    use_owner().add_in_entry({"VST MIDI In interface"});
    return 0;
}

int Vst2MidiDevSelComp::enum_out(int /*first*/) {
    use_owner().add_out_entry({"VST MIDI Out interface"});
    return 0;
}

int Vst2MidiDevSelComp::create_in(int index, MidiInInterface*& port) {
    // An index outside the range leaves `port` as it was and still answers 0.
    if (get_in_range().holds(index)) {
        port = &in_;
    }
    return 0;
}

int Vst2MidiDevSelComp::create_out(int index, MidiOutInterface*& port) {
    if (get_out_range().holds(index)) {
        port = &out_;
    }
    return 0;
}

void Vst2MidiDevSelComp::plugin_changed(vst2::HostLink& plugin) {
    MidiMgr& mgr = *use_owner().get_midi_mgr();
    in_.set_plugin(plugin);
    in_.set_midi_mgr(mgr);
    out_.set_plugin(plugin);
    out_.set_midi_mgr(mgr);
}

} // namespace mppi
