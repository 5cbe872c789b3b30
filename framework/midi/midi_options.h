#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace mppi {

/// Which controller of a pair carries the upper half of an RPN or NRPN number.
enum class NrpnMode {
    compatibility = 0, ///< The halves are swapped, for set-ups that were made that way
    standard = 1,
};

enum class AutobindMode {
    one_shot = 0,   ///< Learning ends with the first controller
    continuous = 1, ///< Each controller that arrives takes the parameter over
};

/// The two MIDI options, kept in the registry. Any thread may read the modes; the rest is for the editor's.
class MidiOptions {
public:
    /// Process-wide; to be called before any plug-in is created.
    static void set_default_nrpn_mode(NrpnMode mode);
    static void set_maker_key_name(std::string_view name);

    MidiOptions();

    /// An option that the registry lacks, or holds no valid value for, keeps its mode and is written there.
    void load(std::string_view plugin_name);
    void load_nrpn_mode(std::string_view plugin_name);
    void load_autobind_mode();
    bool is_loaded() const { return loaded_; }
    void clear_loaded() { loaded_ = false; }

    /// A mode changes only if the registry takes it. The auto-bind mode is shared by all the maker's
    /// plug-ins.
    void set_nrpn_mode(NrpnMode mode);
    void set_autobind_mode(AutobindMode mode);
    NrpnMode get_nrpn_mode() const { return nrpn_mode_; }
    AutobindMode get_autobind_mode() const { return autobind_mode_; }

private:
    std::atomic<NrpnMode> nrpn_mode_;
    std::atomic<AutobindMode> autobind_mode_ = AutobindMode::continuous;
    bool loaded_ = false;
    std::string nrpn_key_path_;
};

} // namespace mppi
