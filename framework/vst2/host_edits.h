#pragma once

#include "framework/param_priority.h"
#include "framework/vst2/host_link.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace mppi {

/// The edits that are open in the host, at most one for each parameter: begins and ends strictly alternate,
/// whichever threads call. Nothing allocates, locks or waits.
///
/// It shares all that it uses, so a thread that the host holds up in a callback can outlive the plug-in.
class HostEdits {
public:
    HostEdits(std::shared_ptr<vst2::HostLink> host, std::shared_ptr<const ParamPriorityList> priorities);

    /// Does nothing while the parameter's edit is open, or just being begun or ended by another thread.
    void begin(int param, int host_index);

    /// Ends the edits whose parameter nobody holds any longer, oldest first.
    void end_released();
    void end_all();
    /// Forgets the open edits without telling the host.
    void abandon_all();

private:
    /// Counts the edits in the order of their beginning.
    using Serial = std::uint64_t;
    static constexpr Serial closed = std::numeric_limits<Serial>::max();
    /// A thread is telling the host of the begin or the end; until it is done, the edit is that thread's.
    static constexpr Serial in_transit = closed - 1;

    struct Edit {
        std::atomic<Serial> state = closed;
        /// Kept, because the display order may change before the end.
        int host_index = 0;
    };

    template <class Predicate>
    void end_where(Predicate is_due);
    void end(Edit& edit, Serial serial);

    std::shared_ptr<vst2::HostLink> host_;
    std::shared_ptr<const ParamPriorityList> priorities_;
    std::vector<Edit> edits_;
    std::atomic<Serial> next_serial_ = 0;
};

} // namespace mppi
