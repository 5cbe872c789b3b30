#pragma once

#include "editor/product/skin.h"
#include "editor/services/web_site_jump_interface.h"

/// Addresses the maker's jump page, which sends the browser on by product, version, skin and action.
class WebSiteJump : public mppi::WebSiteJumpInterface {
public:
    explicit WebSiteJump(const skins::Skin::Web& library) : library_(library) {}

    std::string build_query(mppi::WebPage page) const override;
    std::string build_action(mppi::WebPage page) const override;

private:
    skins::Skin::Web library_;
};
