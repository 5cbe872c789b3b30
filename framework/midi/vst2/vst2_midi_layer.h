#pragma once

#include "framework/vst2/abi.h"

#include <memory>

namespace vst2 {
class HostLink;
}

namespace mppi {

class DspInterface;
class MidiMgr;
class MidiReceiverInterface;
class PluginCmdInterface;

/// A plug-in's whole MIDI layer: the manager, the device selection, and the host's and the system's ports.
/// Without a receiver none of them is made, and every operation does nothing.
class Vst2MidiLayer {
public:
    /// Only keeps its arguments, which must outlive it.
    Vst2MidiLayer(MidiReceiverInterface* receiver, DspInterface& dsp, PluginCmdInterface& cmd,
                  vst2::HostLink& host);
    ~Vst2MidiLayer();

    Vst2MidiLayer(const Vst2MidiLayer&) = delete;
    Vst2MidiLayer& operator=(const Vst2MidiLayer&) = delete;

    bool is_active() const { return parts_ != nullptr; }
    MidiMgr* get_midi_mgr() const;

    /// Lists the devices, and chooses the host as the input and no output.
    void init();
    void set_default_state();
    void deinit();

    // Audio thread.
    void process_events(const vst2::VstEvents& events);
    void begin_block();
    void end_block();

    /// Feedback of a normalized value, on the first channel. Any thread.
    void send_param(int index, float value);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace mppi
