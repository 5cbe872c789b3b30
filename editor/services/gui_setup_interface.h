#pragma once

namespace mppi {

class SetupMgr;

/// An editor that has a setup menu.
class GuiSetupInterface {
public:
    virtual ~GuiSetupInterface() = default;

    virtual SetupMgr& use_setup_mgr() = 0;
};

} // namespace mppi
