#pragma once

#include "framework/midi/midi_dev_selector_interface.h"
#include "framework/midi/midi_mgr.h"
#include "tests/support/midi_recorder.h"
#include "tests/support/scripted_host.h"
#include "tests/support/silent_dsp.h"

#include <utility>
#include <vector>

namespace test {

using Packets = std::vector<mppi::midi::Packet>;

/// MIDI events in the form in which a host passes them.
class HostEvents {
public:
    explicit HostEvents(const Packets& packets);

    vst2::VstMidiEvent& operator[](std::size_t index) { return events_.at(index); }
    /// Returns the dispatcher's answer. Allocates nothing.
    std::intptr_t send(const ScriptedHost& host);

private:
    std::vector<vst2::VstMidiEvent> events_;
    /// The count, a reserved word and the pointers.
    std::vector<std::intptr_t> block_;
};

/// The real plug-in object with a MIDI receiver and no editor, in a scripted host. Its parameters are
/// "Param 0" and so on, each bound to the NRPN of its index; program 0 sets them to 0 and program 1 to 0.5.
class MidiPlugin {
public:
    static constexpr int nbr_params = 12;

    MidiPlugin();

    mppi::HostDspInterface& dsp_host() const { return *dsp_->get_host(); }
    mppi::MidiMgr& mgr() const { return *dsp_host().get_midi_mgr(); }
    mppi::MidiDevSelectorInterface& selector() const { return *mgr().get_dev_selector(); }
    mppi::SettingMgr& settings() const { return *dsp_->get_setting_mgr(); }

    // For one thread, which plays the audio thread.
    void play(const Packets& packets) const { HostEvents(packets).send(host); }
    /// Runs a block, and returns the messages that the host was sent during it.
    Packets process();

    MidiRecorder recorder;
    /// What the DSP's set_mod_value() was given.
    std::vector<std::pair<int, float>> mod_values;
    /// How often the host was sent events.
    int nbr_event_calls = 0;
    ScriptedHost host;

private:
    class Dsp;
    void take_events(const vst2::VstEvents& events);

    mppi::DspInterface* dsp_ = nullptr;
    Packets sent_;
};

} // namespace test
