#pragma once

#include "foundation/mutex.h"
#include "framework/bkg_interface.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace mppi {

/// Runs several background tasks as one, in the order of adding. The list may change during a pass, from any
/// thread but the audio thread; a task that is removed while it runs lives until it returns.
class BkgContainer : public BkgInterface {
public:
    void process() override;

    void add(std::shared_ptr<BkgInterface> item);
    void remove_last();

private:
    /// Null past the end.
    std::shared_ptr<BkgInterface> get_item(std::size_t index);

    qrv::sys::Mutex mutex_;
    std::vector<std::shared_ptr<BkgInterface>> items_;
};

} // namespace mppi
