#pragma once

#include "gui_toolkit/menu_nodes.h"

#include <string_view>

namespace mppi {

class SetupMgr;

/// A part of the setup menu, which reaches the editor, the host and the DSP through the menu's manager.
class SetupComponent {
public:
    explicit SetupComponent(SetupMgr& mgr) : mgr_(&mgr) {}
    virtual ~SetupComponent() = default;

    void set_setup_mgr(SetupMgr& mgr) { mgr_ = &mgr; }
    SetupMgr& get_setup_mgr() const { return *mgr_; }

private:
    SetupMgr* mgr_;
};

/// A line of the setup menu: its item, and as the item's listener what choosing it does.
class SetupEntry : public pengui::MenuListenerInterface, public SetupComponent {
public:
    SetupEntry(SetupMgr& mgr, std::string_view name) : SetupComponent(mgr), item_(name) {
        item_.set_listener(this);
    }
    SetupEntry(const SetupEntry&) = delete;
    SetupEntry& operator=(const SetupEntry&) = delete;

    pengui::MenuItem& use_item() { return item_; }

private:
    pengui::MenuItem item_;
};

} // namespace mppi
