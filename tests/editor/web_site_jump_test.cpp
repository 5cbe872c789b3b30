/*
 * Checks the address built from a skin's web data and a page: the jump site, a fixed beginning,
 * then product, version and skin number, with an action at the end except for product info.
 */
#include "editor/product/web_site_jump.h"

#include "editor/services/web_addresses.h"
#include "skins/full/skin.h"
#include "skins/small/skin.h"

#include <gtest/gtest.h>

namespace {

using mppi::WebPage;

TEST(WebSiteJump, AddressNamesTheLibraryAndThePage) {
    const struct {
        // A reference, so the table refers to the skins' own data and copies none.
        const skins::Skin& skin;
        WebPage page;
        const char* query;
    } cases[] = {
        {skins::full::skin, WebPage::product_info, "productid=33&version=320&skin=0"},
        {skins::full::skin, WebPage::documentation, "productid=33&version=320&skin=0&action=documentation"},
        {skins::small::skin, WebPage::updates, "productid=36&version=320&skin=1&action=update"},
        {skins::small::skin, WebPage::presets, "productid=36&version=320&skin=1&action=preset"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(WebSiteJump(row.skin.web).build_query(row.page),
                  std::string(mppi::get_jump_site()) + "jump.php?type=product&" + row.query);
    }
}

} // namespace
