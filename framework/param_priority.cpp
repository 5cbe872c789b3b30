#include "framework/param_priority.h"

#include <cmath>

namespace mppi {

bool ParamPriority::Write::yields_to(const Write& next) const {
    return next.priority() >= priority() || next.time_ms > time_ms + hold_ms;
}

ParamPriority::Write ParamPriority::make_write(double now, Priority priority) {
    return {std::llround(now * 1000), static_cast<std::uint8_t>(priority)};
}

bool ParamPriority::test(double now, Priority priority) const {
    return last_.load().yields_to(make_write(now, priority));
}

bool ParamPriority::take(double now, Priority priority) {
    const Write next = make_write(now, priority);
    Write last = last_.load();
    while (last.yields_to(next)) {
        if (last_.compare_exchange_weak(last, next)) {
            return true;
        }
    }
    return false;
}

void ParamPriority::release(Priority priority) {
    // The time goes too: it matters only while somebody holds the parameter.
    Write last = last_.load();
    while (last.priority() == priority) {
        if (last_.compare_exchange_weak(last, Write{})) {
            return;
        }
    }
}

} // namespace mppi
