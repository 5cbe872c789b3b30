/*
 * Walks a window's timers from the highest id down and notifies each one whose period has passed.
 * Handlers run in the middle of that walk and may change the map or destroy the manager, so
 * remove_timer() only marks an entry, and a pass erases the marked ones after its walk.
 */
#include "gui_toolkit/timer_manager.h"

#include "foundation/system.h"

#include <iterator>

namespace pengui {
namespace {

constexpr double min_pass_interval = 0.002;

} // namespace

int TimerManager::add_timer(const SetTimer& request) {
    const bool added = timers_.try_emplace(request.id, TimerData{&request.handler, request.period}).second;
    return added ? request_done : request_refused;
}

int TimerManager::remove_timer(const ClearTimer& request) {
    const auto found = timers_.find(request.id);
    if (found == timers_.end()) {
        return request_refused;
    }
    found->second.removed = true;
    return request_done;
}

void TimerManager::process_timers() {
    const double now = sys::get_time_s();
    if (now - last_pass_ <= min_pass_interval) {
        return;
    }
    last_pass_ = now;

    const WatchPtr alive(this);
    // No iterator outlives a handler, which may have emptied the map.
    for (auto above = timers_.end(); above != timers_.begin();) {
        const int id = std::prev(above)->first;
        TimerData& timer = std::prev(above)->second;
        // `firing` keeps a nested pass, run from a handler's own message loop, from notifying the
        // same timer again.
        if (timer.handler && !timer.removed && !timer.firing && now - timer.last_fire >= timer.period) {
            fire(id, timer);
            if (!alive) {
                return;
            }
        }
        // Finds the place by id, even if that entry is gone. With ids 3, 5 and 9, the step after 5
        // goes to 3.
        above = timers_.lower_bound(id);
    }
    purge_removed();
}

void TimerManager::fire(int id, TimerData& timer) {
    // Looks the entry up again, since the handler may have erased it or destroyed the manager.
    const auto finish = [manager = WatchPtr(this), id] {
        if (manager && manager->timers_.contains(id)) {
            manager->timers_[id].firing = false;
        }
    };
    timer.last_fire = sys::get_time_s();
    timer.firing = true;
    try {
        timer.handler->process(Notify(id, timer.last_fire));
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TimerManager::purge_removed() {
    std::erase_if(timers_, [](const auto& entry) { return entry.second.removed || !entry.second.handler; });
}

} // namespace pengui
