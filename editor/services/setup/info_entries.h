#pragma once

#include "editor/services/setup/setup_component.h"
#include "editor/services/web_site_jump_interface.h"

// The setup menu's entries that tell about the product.
namespace mppi {

class SetupMLAbout : public SetupEntry {
public:
    explicit SetupMLAbout(SetupMgr& mgr) : SetupEntry(mgr, "About...") {}

protected:
    int do_notify_selection() override;
};

/// Opens one of the maker's pages in the browser.
class SetupMLWebSite : public SetupEntry {
public:
    SetupMLWebSite(SetupMgr& mgr, std::string_view name, WebPage page) : SetupEntry(mgr, name), page_(page) {}

protected:
    int do_notify_selection() override;

private:
    WebPage page_;
};

} // namespace mppi
