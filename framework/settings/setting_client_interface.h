#pragma once

namespace basic {

class ConfKeyMulti;

/// An object that keeps its settings in the settings file. Both operations return 0 or a negative code.
class SettingClientInterface {
public:
    virtual ~SettingClientInterface() = default;

    /// Adds the client's keys to `root`.
    virtual int save_settings(ConfKeyMulti& root) = 0;
    /// Reads the client's keys, and ignores all others.
    virtual int load_settings(const ConfKeyMulti& root) = 0;
};

} // namespace basic
