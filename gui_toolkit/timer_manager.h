#pragma once

#include "gui_toolkit/core/messages.h"

#include <map>

namespace pengui {

/// The timers of one window. From its Notify a handler may set and clear timers, run a message loop with
/// further passes, and have the window closed or destroyed.
class TimerManager : public Watchable {
public:
    /// Refuses an id that is already set.
    int add_timer(const SetTimer& request);
    /// Refuses an id that is not set.
    int remove_timer(const ClearTimer& request);
    void clear_all() { timers_.clear(); }
    bool is_empty() const { return timers_.empty(); }

    /// Notifies the timers that are due, the newest first. Does nothing within 2 ms of the last pass.
    void process_timers();

private:
    struct TimerData {
        WatchPtr<MessageHandlerInterface> handler;
        float period = -1;
        double last_fire = 0;
        bool removed = false;
        /// The handler has not returned yet.
        bool firing = false;
    };

    void fire(int id, TimerData& timer);
    void purge_removed();

    std::map<int, TimerData> timers_;
    double last_pass_ = 0;
};

} // namespace pengui
