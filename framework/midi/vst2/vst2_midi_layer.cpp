/*
 * Builds the manager, the dispatcher and both port components as one unit and forwards each call
 * to them. Construction only connects them; init() opens the devices and deinit() closes them
 * again. The presence of that unit is the one condition that each operation tests.
 */
#include "framework/midi/vst2/vst2_midi_layer.h"

#include "framework/midi/mci_midi_dev_sel_comp.h"
#include "framework/midi/midi_mgr.h"
#include "framework/midi/vst2/vst2_midi_dev_sel_comp.h"

namespace mppi {

// Members are destroyed in reverse order: the dispatcher goes before the components added to it,
// and the manager goes last.
struct Vst2MidiLayer::Parts {
    MidiMgr mgr;
    Vst2MidiDevSelComp host_ports;
    MciMidiDevSelComp system_ports;
    MidiDevSelDispatcher dispatcher;
};

Vst2MidiLayer::Vst2MidiLayer(MidiReceiverInterface* receiver, DspInterface& dsp, PluginCmdInterface& cmd,
                             vst2::HostLink& host) {
    if (receiver == nullptr) {
        return;
    }
    parts_ = std::make_unique<Parts>();
    parts_->mgr.init(*receiver, dsp, parts_->dispatcher, cmd);
    // The host comes first in both lists, which makes it the default.
    parts_->dispatcher.add_component(parts_->host_ports);
    parts_->dispatcher.add_component(parts_->system_ports);
    // This reaches plugin_changed(), which dereferences the owner's manager, so it has to follow
    // mgr.init() and add_component().
    parts_->host_ports.set_plugin(host);
}

// Defined here because unique_ptr can delete Parts only where that type is complete.
Vst2MidiLayer::~Vst2MidiLayer() = default;

MidiMgr* Vst2MidiLayer::get_midi_mgr() const {
    return parts_ ? &parts_->mgr : nullptr;
}

void Vst2MidiLayer::init() {
    if (parts_) {
        parts_->mgr.init_devices();
        parts_->dispatcher.open();
        parts_->dispatcher.select_default(/*first_in=*/true, /*first_out=*/false);
    }
}

void Vst2MidiLayer::set_default_state() {
    if (parts_) {
        parts_->mgr.set_default_state();
    }
}

void Vst2MidiLayer::deinit() {
    if (parts_) {
        // The reverse of init(): the ports close before the manager shuts down.
        parts_->dispatcher.close();
        parts_->mgr.deinit();
    }
}

void Vst2MidiLayer::process_events(const vst2::VstEvents& events) {
    if (parts_) {
        parts_->host_ports.use_input().handle_events(events);
    }
}

void Vst2MidiLayer::begin_block() {
    if (parts_) {
        parts_->mgr.begin_block();
    }
}

void Vst2MidiLayer::end_block() {
    if (parts_) {
        parts_->mgr.set_timestamp(0);
        parts_->mgr.end_block();
    }
}

void Vst2MidiLayer::send_param(int index, float value) {
    if (parts_) {
        parts_->mgr.send_param(0, index, value);
    }
}

} // namespace mppi
