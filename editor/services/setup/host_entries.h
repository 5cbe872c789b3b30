#pragma once

#include "editor/services/setup/setup_component.h"

// The setup menu's entries for other plug-in formats, hidden unless the editor shows their sections. Each
// keeps a flag in the registry; one that is missing or unreadable is true, and is written so when it is read.
namespace mppi {

/// The flag is true for the new behaviour, and the item is checked for the old one.
class SetupMLAuAutoComp : public SetupEntry {
public:
    explicit SetupMLAuAutoComp(SetupMgr& mgr) : SetupEntry(mgr, "Old erroneous AU automation") {}

    static bool read_flag();
    static void write_flag(bool is_new);
    void update_item();

protected:
    int do_notify_selection() override;
};

/// The flag says whether the controls are marked with their automation state.
class SetupMLRtasShowAuto : public SetupEntry {
public:
    explicit SetupMLRtasShowAuto(SetupMgr& mgr) : SetupEntry(mgr, "Show automated parameters") {}

    static bool read_flag();
    /// Also shows or hides the marks.
    void write_flag(bool show) const;
    void update_item();

protected:
    int do_notify_selection() override;

private:
    void apply(bool show);
};

} // namespace mppi
