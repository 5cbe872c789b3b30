#include "framework/bkg_container.h"

#include <utility>

namespace mppi {

void BkgContainer::process() {
    // The lock is not held while a task runs, because the task may call the host.
    for (std::size_t index = 0; const auto item = get_item(index); ++index) {
        item->process();
    }
}

void BkgContainer::add(std::shared_ptr<BkgInterface> item) {
    const qrv::sys::CritSec lock(mutex_);
    items_.push_back(std::move(item));
}

void BkgContainer::remove_last() {
    const qrv::sys::CritSec lock(mutex_);
    if (!items_.empty()) {
        items_.pop_back();
    }
}

std::shared_ptr<BkgInterface> BkgContainer::get_item(std::size_t index) {
    const qrv::sys::CritSec lock(mutex_);
    return index < items_.size() ? items_[index] : nullptr;
}

} // namespace mppi
