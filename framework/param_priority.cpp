#include "framework/param_priority.h"

#include <cmath>

namespace mppi {

bool ParamPriority::Write::yields_to(const Write& next, Writer writer) const {
    return next.priority() >= priority() || next.time_ms > time_ms + hold_ms ||
           (priority() == Priority::preset_fade && writer == Writer::user);
}

ParamPriority::Write ParamPriority::make_write(double now, Priority priority, const Write& last) {
    return {std::llround(now * 1000), static_cast<std::uint8_t>(priority),
            static_cast<Stamp>(last.stamp + 1)};
}

bool ParamPriority::test(double now, Priority priority, Writer writer) const {
    const Write last = last_.load();
    return last.yields_to(make_write(now, priority, last), writer);
}

bool ParamPriority::take(double now, Priority priority, Writer writer) {
    Write last = last_.load();
    while (last.yields_to(make_write(now, priority, last), writer)) {
        if (last_.compare_exchange_weak(last, make_write(now, priority, last))) {
            return true;
        }
    }
    return false;
}

void ParamPriority::release(Priority priority) {
    // The time goes too: it matters only while somebody holds the parameter. The stamp stays, as a release
    // is no write.
    Write last = last_.load();
    while (last.priority() == priority) {
        if (last_.compare_exchange_weak(last, Write{.time_ms = 0, .rank = 0, .stamp = last.stamp})) {
            return;
        }
    }
}

ParamPriority::Stamp ParamPriority::claim(double now, Priority priority) {
    Write last = last_.load();
    while (!last_.compare_exchange_weak(last, make_write(now, priority, last))) {
    }
    return static_cast<Stamp>(last.stamp + 1);
}

std::optional<ParamPriority::Stamp> ParamPriority::take_again(double now, Priority priority, Stamp since) {
    Write last = last_.load();
    while (last.stamp == since) {
        if (last_.compare_exchange_weak(last, make_write(now, priority, last))) {
            return static_cast<Stamp>(since + 1);
        }
    }
    return std::nullopt;
}

} // namespace mppi
