#pragma once

#include "framework/bkg_interface.h"
#include "framework/periodic_thread.h"

#include <memory>

namespace mppi {

/// Something that runs a background task over and over. One thread drives it.
class BkgThreadHandlerInterface {
public:
    virtual ~BkgThreadHandlerInterface() = default;

    /// Before start(). The task is shared, because a pass that is stuck outlives stop() and this object.
    virtual void set_handler(std::shared_ptr<BkgInterface> handler) = 0;
    /// Returns 0, also when it already runs, or -1.
    virtual int start() = 0;
    /// Returns false when it gave up waiting for the pass that is under way.
    virtual bool stop() = 0;
};

/// Runs the task every 50 ms on a thread of its own; stopping waits for up to 4 s.
class BkgThreadWin32 final : public BkgThreadHandlerInterface {
public:
    ~BkgThreadWin32() override { stop(); }

    void set_handler(std::shared_ptr<BkgInterface> handler) override;
    int start() override;
    bool stop() override;

private:
    std::shared_ptr<BkgInterface> handler_;
    std::unique_ptr<PeriodicThread> thread_;
};

} // namespace mppi
