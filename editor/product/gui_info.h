#pragma once

#include "editor/product/gui_section.h"
#include "editor/product/web_site_jump.h"

/// The setup button with its menu, and a line for notices.
class GuiInfo : public GuiSection {
public:
    explicit GuiInfo(const skins::Skin::Web& library) : web_jump_(library) {}

    void layout() override;

private:
    pengui::PushButton setup_button_;
    pengui::TextBox line_;
    WebSiteJump web_jump_;
};
