#pragma once

#include "framework/midi/midi_dev_sel_dispatcher.h"
#include "framework/midi/vst2/vst2_midi_in.h"
#include "framework/midi/vst2/vst2_midi_out.h"

namespace mppi {

/// Offers the host as one input and one output device. Both ports live as long as it does. Give it its
/// plug-in after it was added to a selection that has its manager.
class Vst2MidiDevSelComp final : public MidiDevSelCompInterface, public Vst2Component {
public:
    int open() override;
    void close() override;
    int enum_in(int first) override;
    int enum_out(int first) override;
    int create_in(int index, MidiInInterface*& port) override;
    int create_out(int index, MidiOutInterface*& port) override;

    Vst2MidiIn& use_input() { return in_; }

private:
    void plugin_changed(vst2::HostLink& plugin) override;

    Vst2MidiIn in_;
    Vst2MidiOut out_;
};

} // namespace mppi
