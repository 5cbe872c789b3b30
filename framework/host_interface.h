#pragma once

#include "framework/param_cmd_interface.h"

#include <string>
#include <string_view>

namespace mppi {

class BankManager;
class MidiMgr;

/// What both the DSP and the editor may ask of the host.
class HostInterface : public ParamCmdInterface {
public:
    /// See info_keys.h.
    virtual double get_num_info(std::string_view key) const = 0;

    /// Hands a copy of the bank to the audio thread, and so is not for that thread itself.
    virtual void send_bank(const BankManager& bank) = 0;

    /// The folder for the product's files, which may not exist.
    virtual std::string get_data_dir() const = 0;
    /// Null when the plug-in was made without a MIDI receiver.
    virtual MidiMgr* get_midi_mgr() const = 0;
};

} // namespace mppi
