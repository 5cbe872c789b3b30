/*
 * Carries out the choice of an input and an output device and saves or restores it by device name.
 * select() does the exchange for both directions: it takes the old port out of the manager and
 * closes it, then creates, opens and installs the new one. The derived class supplies the lists
 * and ports through the enum and create functions, and hears of a choice only after it succeeded.
 * init() fills the lists that the indices refer to.
 */
#include "framework/midi/midi_dev_selector_interface.h"

#include "foundation/conf_key/conf_key_data.h"
#include "foundation/conf_key/conf_key_multi.h"
#include "foundation/txt/string_utils.h"
#include "framework/midi/midi_dev_interface.h"
#include "framework/midi/midi_mgr.h"

#include <algorithm>

namespace mppi {

namespace {

constexpr const char* port_in_name = "port_in";
constexpr const char* port_out_name = "port_out";
constexpr const char* device_key_name = "name";

int save_port(basic::ConfKeyMulti& midi_key, const char* name, const std::string& device,
              MidiDevInterface* port) {
    basic::ConfKeyMulti port_key(name);
    port_key.set_key(basic::ConfKeyData(device_key_name, device));
    // Without a port, the entry holds just the device name.
    const int result = port != nullptr ? port->save_settings(port_key) : 0;
    // A port that fails to save leaves no half-filled entry of its own in `midi_key`.
    if (result == 0) {
        midi_key.set_key(port_key);
    }
    return result;
}

std::string stored_device(const basic::ConfKeyMulti& midi_key, const char* name) {
    // Builds a path through the nested key, such as "port_in/name".
    return midi_key.get_data_string(std::string(name) + '/' + device_key_name);
}

int load_port(const basic::ConfKeyMulti& midi_key, const char* name, MidiDevInterface* port) {
    // The cast gives null both for a null pointer and for a key of another kind; either way there
    // is nothing to load, and that is no error.
    const auto* port_key = dynamic_cast<const basic::ConfKeyMulti*>(midi_key.find_key(name));
    return port != nullptr && port_key != nullptr ? port->load_settings(*port_key) : 0;
}

} // namespace

int MidiDevSelectorInterface::DevList::find(std::string_view name) const {
    // Case is ignored, and the first of several devices with the same name is taken.
    const auto found = std::ranges::find_if(
        devices, [name](const DevInfo& device) { return qrv::txt::equal_nocase(device.name, name); });
    return found != devices.end() ? static_cast<int>(found - devices.begin()) : no_device;
}

std::string MidiDevSelectorInterface::DevList::selected_name() const {
    // save_settings() also writes "none" as the device name when nothing is selected.
    return selected != no_device ? devices.at(selected).name : "none";
}

int MidiDevSelectorInterface::init() {
    int result = enum_in();
    if (result == 0) {
        result = enum_out();
    }
    ready_ = result == 0;
    return result;
}

template <class Port>
int MidiDevSelectorInterface::select(DevList& list, int index, Port* current, void (MidiMgr::*install)(Port*),
                                     int (MidiDevSelectorInterface::*create)(int, Port*&)) {
    if (current != nullptr) {
        // Out of the other threads' reach before it is closed.
        (mgr_->*install)(nullptr);
        // A port that will not close goes back into the manager. The list has not been touched
        // yet, so its selection still matches that port.
        if (const int result = current->close(); result != 0) {
            (mgr_->*install)(current);
            return result;
        }
    }
    // The old port is closed by now, so a failure further down leaves nothing selected and no port
    // installed.
    list.selected = no_device;

    Port* port = nullptr;
    int result = (this->*create)(index, port);
    // Opened before it is installed, so that other threads never meet a port that is still closed.
    // A null port with result 0 is a valid outcome: the index is recorded and the manager has no
    // port.
    if (result == 0 && port != nullptr) {
        result = port->open();
    }
    if (result == 0) {
        list.selected = index;
        (mgr_->*install)(port);
    }
    return result;
}

int MidiDevSelectorInterface::select_in(int index) {
    const int result =
        select(in_, index, mgr_->get_port_in(), &MidiMgr::set_port_in, &MidiDevSelectorInterface::create_in);
    if (result == 0) {
        in_selected();
    }
    return result;
}

int MidiDevSelectorInterface::select_out(int index) {
    const int result = select(out_, index, mgr_->get_port_out(), &MidiMgr::set_port_out,
                              &MidiDevSelectorInterface::create_out);
    if (result == 0) {
        out_selected();
    }
    return result;
}

int MidiDevSelectorInterface::select_default(bool first_in, bool first_out) {
    const int result = select_in(in_.first_if(first_in));
    return result != 0 ? result : select_out(out_.first_if(first_out));
}

void MidiDevSelectorInterface::forget_devices() {
    // Only detaches the ports and does not close them. The lists go too, so init() has to run
    // before the next choice.
    mgr_->set_port_in(nullptr);
    mgr_->set_port_out(nullptr);
    in_ = {};
    out_ = {};
    ready_ = false;
}

int MidiDevSelectorInterface::save_settings(basic::ConfKeyMulti& midi_key) {
    const int result = save_port(midi_key, port_in_name, in_.selected_name(), mgr_->get_port_in());
    return result != 0 ? result
                       : save_port(midi_key, port_out_name, out_.selected_name(), mgr_->get_port_out());
}

int MidiDevSelectorInterface::load_settings(const basic::ConfKeyMulti& midi_key) {
    const std::string input = stored_device(midi_key, port_in_name);
    const std::string output = stored_device(midi_key, port_out_name);

    // An empty name leaves the present port in place, and a failure on the input side keeps the
    // output from being tried.
    int result = input.empty() ? 0 : select_in_by_name(input);
    if (result == 0 && !output.empty()) {
        result = select_out_by_name(output);
    }
    if (result == 0) {
        // Comes after both choices, because the settings go to whichever ports the manager holds
        // now.
        result = load_port(midi_key, port_in_name, mgr_->get_port_in());
    }
    if (result == 0) {
        result = load_port(midi_key, port_out_name, mgr_->get_port_out());
    }
    return result;
}

} // namespace mppi
