/*
 * Keeps the host's begin and end calls paired for each parameter without a lock. An edit's atomic
 * state is closed, in transit or a serial number, and whoever swaps it to in transit alone may
 * talk to the host about it.
 */
#include "framework/vst2/host_edits.h"

#include "foundation/system.h"

#include <utility>

namespace mppi {

HostEdits::HostEdits(std::shared_ptr<vst2::HostLink> host,
                     std::shared_ptr<const ParamPriorityList> priorities)
    : host_(std::move(host)), priorities_(std::move(priorities)), edits_(priorities_->size()) {}

void HostEdits::begin(int param, int host_index) {
    Edit& edit = edits_[param];
    Serial expected = closed;
    // If two threads begin the same parameter, one wins the exchange and the other leaves.
    // `host_index` is written under that claim, and storing the serial publishes it.
    if (edit.state.compare_exchange_strong(expected, in_transit)) {
        edit.host_index = host_index;
        host_->begin_edit(host_index);
        edit.state = next_serial_++;
    }
}

void HostEdits::end_released() {
    end_where([this](int param) { return (*priorities_)[param].test(sys::get_time_s(), Priority::lowest); });
}

void HostEdits::end_all() {
    end_where([](int /*param*/) { return true; });
}

void HostEdits::abandon_all() {
    for (Edit& edit : edits_) {
        edit.state = closed;
    }
}

template <class Predicate>
void HostEdits::end_where(Predicate is_due) {
    // Edits that begin from here on are left to the next pass, so that this one comes to an end.
    const Serial limit = next_serial_;
    while (true) {
        Edit* oldest = nullptr;
        Serial oldest_serial = limit;
        for (int param = 0; param < priorities_->size(); ++param) {
            // Closed and in-transit states are the two highest values, so they never pass as older
            // than the limit. With a limit of 5 and due edits 3 and 1, the passes end 1, then 3.
            const Serial serial = edits_[param].state;
            if (serial < oldest_serial && is_due(param)) {
                oldest = &edits_[param];
                oldest_serial = serial;
            }
        }
        if (oldest == nullptr) {
            return;
        }
        end(*oldest, oldest_serial);
    }
}

void HostEdits::end(Edit& edit, Serial serial) {
    // Fails when another thread has changed the state since the scan; that edit is then left
    // alone.
    if (edit.state.compare_exchange_strong(serial, in_transit)) {
        host_->end_edit(edit.host_index);
        edit.state = closed;
    }
}

} // namespace mppi
