#pragma once

#include "editor/services/setup/setup_component.h"

#include <deque>

// The setup menu's MIDI entries. They need a MIDI manager; without one the menu disables them, and updates
// and fills none.
namespace mppi {

/// Arms and disarms MIDI learn.
class SetupMLMidiAutoBind : public SetupEntry {
public:
    explicit SetupMLMidiAutoBind(SetupMgr& mgr);

    void update_item();

protected:
    int do_notify_selection() override;
};

/// Frees the learn target from its controller.
class SetupMLMidiUnBind : public SetupEntry {
public:
    explicit SetupMLMidiUnBind(SetupMgr& mgr);

    void update_item();

protected:
    int do_notify_selection() override;
};

class SetupMLMidiNrpnComp : public SetupEntry {
public:
    explicit SetupMLMidiNrpnComp(SetupMgr& mgr) : SetupEntry(mgr, "Old erroneous nrpn behaviour") {}

    void update_item();

protected:
    int do_notify_selection() override;
};

enum class MidiDirection { input = 0, output = 1 };

/// Selects one device, or none.
class SetupMLMidiDevice : public SetupEntry {
public:
    SetupMLMidiDevice(SetupMgr& mgr, std::string_view name, MidiDirection direction, int device_index)
        : SetupEntry(mgr, name), direction_(direction), device_index_(device_index) {}

    void update_item();

protected:
    int do_notify_selection() override;

private:
    MidiDirection direction_;
    int device_index_;
};

/// The sub-menu of the devices of one direction.
class MidiDeviceMenu : public SetupComponent {
public:
    MidiDeviceMenu(SetupMgr& mgr, std::string_view name, MidiDirection direction)
        : SetupComponent(mgr), list_(name), direction_(direction) {}

    pengui::MenuList& use_list() { return list_; }

    /// Lists "None" and then the devices.
    void fill();
    void update_items();

private:
    void add(std::string_view name, int device_index);

    pengui::MenuList list_;
    MidiDirection direction_;
    std::deque<SetupMLMidiDevice> entries_;
};

} // namespace mppi
