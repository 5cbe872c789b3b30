#pragma once

#include "framework/midi/midi_receiver_interface.h"
#include "framework/presets/serializable_interface.h"
#include "framework/settings/setting_client_interface.h"

namespace mppi {

class DspInterface;
class MidiMgr;

/// One MIDI port. begin_block() and end_block() run on the audio thread, the rest on the one that selects
/// devices. Results are 0 or -1.
class MidiDevInterface : public basic::SettingClientInterface {
public:
    /// Comes before init(); the manager must be initialised.
    void set_midi_mgr(MidiMgr& mgr);

    int save_settings(basic::ConfKeyMulti& /*port_key*/) override { return 0; }
    int load_settings(const basic::ConfKeyMulti& /*port_key*/) override { return 0; }

    virtual int init() { return 0; }
    virtual void deinit() {}
    virtual int open() = 0;
    virtual int close() = 0;
    virtual void begin_block() = 0;
    virtual void end_block() = 0;

protected:
    DspInterface& use_owner() const { return *owner_; }
    MidiMgr& use_midi_mgr() const { return *mgr_; }
    MidiReceiverInterface& use_receiver() const { return *receiver_; }

private:
    DspInterface* owner_ = nullptr;
    MidiMgr* mgr_ = nullptr;
    MidiReceiverInterface* receiver_ = nullptr;
};

/// An input port. Its record and its bend ranges belong to the audio thread while the port is selected.
class MidiInInterface : public MidiDevInterface, public basic::SerializableInterface {
public:
    /// Spare: no port acts on it.
    virtual void extra_hook(int /*value*/) {}
    /// For every channel.
    virtual void set_bend_range(float semitones) = 0;
    virtual double get_bend_range(int channel) const = 0;
};

/// An output port: it sends the events that it receives, from any thread.
class MidiOutInterface : public MidiDevInterface, public MidiReceiverInterface {};

} // namespace mppi
