/*
 * Shows and changes the MIDI settings from the menu: learn, un-bind, NRPN mode and devices. The
 * update methods bring the managers' state into the items' names, marks and disabled state, and a
 * click carries a change the other way. Some clicks decide by the item's mark, so the items must
 * be updated before the menu is shown. use_midi() dereferences the MIDI manager unchecked, so the
 * entries that use it need one.
 */
#include "editor/services/setup/midi_entries.h"

#include "editor/services/dialogs.h"
#include "editor/services/param_texts.h"
#include "editor/services/setup/setup_mgr.h"
#include "framework/host_gui_interface.h"
#include "framework/midi/midi_dev_selector_interface.h"
#include "framework/midi/midi_mgr.h"

namespace mppi {
namespace {

constexpr const char* auto_bind_name = "Auto-bind";
constexpr const char* un_bind_name = "Un-bind";

MidiMgr& use_midi(const SetupComponent& component) {
    return *component.get_setup_mgr().get_host()->get_midi_mgr();
}

MidiDevSelectorInterface& use_devices(const SetupComponent& component) {
    return *use_midi(component).get_dev_selector();
}

// "Un-bind" with the remark "x" gives "Un-bind [x]"; an empty remark adds no brackets.
std::string with_remark(const char* name, const std::string& remark) {
    return remark.empty() ? name : name + (" [" + remark + "]");
}

} // namespace

SetupMLMidiAutoBind::SetupMLMidiAutoBind(SetupMgr& mgr) : SetupEntry(mgr, auto_bind_name) {}

void SetupMLMidiAutoBind::update_item() {
    MidiAutoBindMgr& autobind = get_setup_mgr().get_autobind_mgr();
    // This call first disarms a one-shot learn that is done, so the mark doesn't show a learn that
    // has ended.
    const bool armed = autobind.is_armed();
    std::string remark;
    // A target is named even while learning is off; the hint to select one appears only when
    // learning is armed without a target.
    if (const NormalizedParamInterface* const target = autobind.get_target_param()) {
        remark = "target : " + get_name_text(*target);
    } else if (armed) {
        remark = "now select a parameter";
    }
    use_item().set_name(with_remark(auto_bind_name, remark));
    use_item().set_checked(armed);
}

int SetupMLMidiAutoBind::do_notify_selection() {
    // Toggles what the user sees, not the manager's state, which a finished one-shot learn may
    // have changed since the last update.
    const bool armed = !use_item().is_checked();
    use_item().set_checked(armed);
    get_setup_mgr().get_autobind_mgr().set_armed(armed);
    return 0;
}

SetupMLMidiUnBind::SetupMLMidiUnBind(SetupMgr& mgr) : SetupEntry(mgr, un_bind_name) {}

void SetupMLMidiUnBind::update_item() {
    const MidiAutoBindMgr& autobind = get_setup_mgr().get_autobind_mgr();
    std::string remark = "no parameter selected";
    // Stays empty when there is no target or no controller is bound to it; either way the item is
    // disabled below.
    std::optional<CtrlKey> key;
    if (const NormalizedParamInterface* const target = autobind.get_target_param()) {
        key = use_midi(*this).find_ctrl_for_param(autobind.get_target());
        remark = get_name_text(*target) + " (" + (key ? build_ctrl_label(*key) : "not binded") + ")";
    }
    use_item().set_name(with_remark(un_bind_name, remark));
    use_item().set_disabled(!key);
}

int SetupMLMidiUnBind::do_notify_selection() {
    // The target is passed on unchecked, relying on update_item() to have disabled the item when
    // there is nothing to free.
    use_midi(*this).unbind_param(get_setup_mgr().get_autobind_mgr().get_target());
    return 0;
}

void SetupMLMidiNrpnComp::update_item() {
    use_item().set_checked(use_midi(*this).use_options().get_nrpn_mode() == NrpnMode::compatibility);
}

int SetupMLMidiNrpnComp::do_notify_selection() {
    use_midi(*this).use_options().set_nrpn_mode(use_item().is_checked() ? NrpnMode::standard
                                                                        : NrpnMode::compatibility);
    // Reads the mode back from the options, so the mark shows what they hold.
    update_item();
    return 0;
}

void SetupMLMidiDevice::update_item() {
    const MidiDevSelectorInterface& devices = use_devices(*this);
    const int selected = direction_ == MidiDirection::input ? devices.get_sel_in() : devices.get_sel_out();
    // The "None" entry carries no_device as its index, so it is checked when the selector reports
    // that value.
    use_item().set_checked(selected == device_index_);
}

int SetupMLMidiDevice::do_notify_selection() {
    MidiDevSelectorInterface& devices = use_devices(*this);
    const int code = direction_ == MidiDirection::input ? devices.select_in(device_index_)
                                                        : devices.select_out(device_index_);
    // The marks stay as they are, whether the change works or fails, until update_items() sets
    // them again.
    if (code != 0) {
        show_error("Can't change MIDI device.\n", code);
    }
    return code;
}

void MidiDeviceMenu::fill() {
    const MidiDevSelectorInterface& devices = use_devices(*this);
    const bool is_input = direction_ == MidiDirection::input;
    // "None" takes the first place, so device 0 is the second line; each entry therefore keeps its
    // device index instead of relying on its place. Nothing is cleared first, so a second call
    // would list the devices twice.
    add("None", MidiDevSelectorInterface::no_device);
    for (int i = 0; i < (is_input ? devices.get_nbr_in() : devices.get_nbr_out()); ++i) {
        add((is_input ? devices.get_in_info(i) : devices.get_out_info(i)).name, i);
    }
}

void MidiDeviceMenu::update_items() {
    for (SetupMLMidiDevice& entry : entries_) {
        entry.update_item();
    }
}

void MidiDeviceMenu::add(std::string_view name, int device_index) {
    // A deque leaves its elements in place when it grows at the end, so references to the earlier
    // entries' items stay valid.
    list_.push_back(entries_.emplace_back(get_setup_mgr(), name, direction_, device_index).use_item());
}

} // namespace mppi
