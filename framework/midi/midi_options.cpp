/*
 * Keeps two modes in step with the registry, as the texts "0" and "1". Both directions go through
 * the same pair of templates: reading falls back to writing the present mode, and writing updates
 * the mode after the registry has taken it. The NRPN mode lies under the maker's key and the
 * plug-in's name, the auto-bind mode directly under the maker's key.
 */
#include "framework/midi/midi_options.h"

#include "foundation/persistent_key_list.h"
#include "framework/plugin_info.h"

namespace mppi {

namespace {

constexpr const char* nrpn_value_name = "NRPN Compatibility";
constexpr const char* autobind_value_name = "Autobind Mode";

NrpnMode default_nrpn_mode = NrpnMode::standard;

std::string& maker_key_name() {
    // Built on first use, so it does not depend on the order in which globals are initialized.
    static std::string name = PluginInfo::get_instance().get_maker_name();
    return name;
}

template <class Mode>
void write_mode(std::string_view path, const char* name, Mode mode, std::atomic<Mode>& option) {
    if (sys::write_option(path, name, mode == Mode{0} ? "0" : "1")) {
        option = mode;
    }
}

template <class Mode>
void read_mode(std::string_view path, const char* name, std::atomic<Mode>& option) {
    const auto text = sys::read_option(path, name);
    if (text == "0" || text == "1") {
        option = text == "0" ? Mode{0} : Mode{1};
    } else {
        write_mode(path, name, option.load(), option);
    }
}

} // namespace

void MidiOptions::set_default_nrpn_mode(NrpnMode mode) {
    default_nrpn_mode = mode;
}

void MidiOptions::set_maker_key_name(std::string_view name) {
    maker_key_name() = name;
}

// The default is copied here, so changing it later does not affect existing objects.
MidiOptions::MidiOptions() : nrpn_mode_(default_nrpn_mode) {}

void MidiOptions::load(std::string_view plugin_name) {
    load_nrpn_mode(plugin_name);
    load_autobind_mode();
    loaded_ = true;
}

void MidiOptions::load_nrpn_mode(std::string_view plugin_name) {
    // set_nrpn_mode() writes to this path, so loading has to come first.
    nrpn_key_path_ = maker_key_name() + '/' + std::string(plugin_name);
    read_mode(nrpn_key_path_, nrpn_value_name, nrpn_mode_);
}

void MidiOptions::load_autobind_mode() {
    read_mode(maker_key_name(), autobind_value_name, autobind_mode_);
}

void MidiOptions::set_nrpn_mode(NrpnMode mode) {
    write_mode(nrpn_key_path_, nrpn_value_name, mode, nrpn_mode_);
}

void MidiOptions::set_autobind_mode(AutobindMode mode) {
    write_mode(maker_key_name(), autobind_value_name, mode, autobind_mode_);
}

} // namespace mppi
