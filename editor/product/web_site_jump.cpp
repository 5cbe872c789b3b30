/*
 * Composes the address of a jump page from the site, the product, the version and the skin, and
 * adds an action for the pages that have one.
 */
#include "editor/product/web_site_jump.h"

#include "editor/services/web_addresses.h"
#include "framework/plugin_info.h"

namespace {

/// The site wants the version's decimal digits read as hexadecimal ones: 140 is 0x140.
int get_version_code() {
    const std::string digits = std::to_string(mppi::PluginInfo::get_instance().get_version_number());
    // Version 140 gives the digits "140", which read in base 16 make 320, so the query carries
    // version=320.
    return std::stoi(digits, nullptr, 16);
}

} // namespace

std::string WebSiteJump::build_query(mppi::WebPage page) const {
    std::string query(mppi::get_jump_site());
    query += "jump.php?type=product&productid=" + std::to_string(library_.product_id);
    query += "&version=" + std::to_string(get_version_code());
    query += "&skin=" + std::string(library_.skin_code);
    // An empty action adds nothing, so the query for product_info ends with the skin code and not
    // with a bare '&'.
    if (const std::string action = build_action(page); !action.empty()) {
        query += '&' + action;
    }
    return query;
}

std::string WebSiteJump::build_action(mppi::WebPage page) const {
    switch (page) {
    case mppi::WebPage::updates:
        return "action=update";
    case mppi::WebPage::presets:
        return "action=preset";
    case mppi::WebPage::documentation:
        return "action=documentation";
    case mppi::WebPage::product_info:
        break;
    }
    return {};
}
