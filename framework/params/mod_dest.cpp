/*
 * Numbers the ends of modulation routes, and has a destination's owner recompute whenever its
 * source is set.
 */
#include "framework/params/mod_dest.h"

#include <atomic>

namespace mppi {
namespace {

std::atomic<std::uint32_t> last_id = 0;

} // namespace

ModBase::ModBase() : id_(++last_id) {}

void ModDest::set_source(const ModSourceInterface* source) {
    source_ = source;
    if (owner_ != nullptr) {
        owner_->update_mod();
    }
}

} // namespace mppi
