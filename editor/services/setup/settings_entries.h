#pragma once

#include "editor/services/setup/setup_component.h"

namespace sys {
class FileSelector;
}

// The setup menu's entries for settings files and the mouse. Those with update_item() show what the registry
// holds, which another instance may have changed since the menu was last up.
namespace mppi {

/// Also makes the file the one that autoload loads.
class SetupMLLoadSettings : public SetupEntry {
public:
    SetupMLLoadSettings(SetupMgr& mgr, sys::FileSelector& file_selector)
        : SetupEntry(mgr, "Load..."), file_selector_(file_selector) {}

protected:
    int do_notify_selection() override;

private:
    sys::FileSelector& file_selector_;
};

/// Also makes the file the one that autoload loads.
class SetupMLSaveSettings : public SetupEntry {
public:
    SetupMLSaveSettings(SetupMgr& mgr, sys::FileSelector& file_selector)
        : SetupEntry(mgr, "Save..."), file_selector_(file_selector) {}

protected:
    int do_notify_selection() override;

private:
    sys::FileSelector& file_selector_;
};

class SetupMLAutoloadSettings : public SetupEntry {
public:
    explicit SetupMLAutoloadSettings(SetupMgr& mgr) : SetupEntry(mgr, {}) {}

    void update_item();

protected:
    int do_notify_selection() override;
};

class SetupMLCompatibleMouse : public SetupEntry {
public:
    explicit SetupMLCompatibleMouse(SetupMgr& mgr) : SetupEntry(mgr, "Enhanced mouse mode") {}

    void update_item();

protected:
    int do_notify_selection() override;
};

} // namespace mppi
