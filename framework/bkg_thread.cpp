#include "framework/bkg_thread.h"

#include "framework/contain_exceptions.h"

#include <chrono>
#include <utility>

namespace mppi {
namespace {

constexpr std::chrono::milliseconds pause_between_passes{50};
constexpr std::chrono::seconds stop_patience{4};

} // namespace

void BkgThreadWin32::set_handler(std::shared_ptr<BkgInterface> handler) {
    handler_ = std::move(handler);
}

int BkgThreadWin32::start() {
    if (!thread_) {
        const auto pass = [handler = handler_] { contain_exceptions([&] { handler->process(); }); };
        thread_ = PeriodicThread::start(pass, pause_between_passes);
    }
    return thread_ ? 0 : -1;
}

bool BkgThreadWin32::stop() {
    const auto thread = std::move(thread_);
    return !thread || thread->finish(stop_patience);
}

} // namespace mppi
