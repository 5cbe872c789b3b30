#pragma once

#include "editor/product/gui_section.h"
#include "editor/product/web_site_jump.h"
#include "editor/services/setup/setup_mgr.h"

/// The setup button with its menu, and a line for notices.
class GuiInfo : public GuiSection {
public:
    explicit GuiInfo(const skins::Skin::Web& library) : web_jump_(library) {}

    void layout() override;
    /// Once every parameter has its control.
    void attach_setup_mgr();

    mppi::SetupMgr& use_setup_mgr() { return setup_mgr_; }

private:
    pengui::PushButton setup_button_;
    pengui::TextBox line_;
    WebSiteJump web_jump_;
    mppi::SetupMgr setup_mgr_{/*has_web_entries=*/true, /*has_nrpn_entry=*/true};
};
