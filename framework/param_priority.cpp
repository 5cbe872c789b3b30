/*
 * Settles who may write a parameter by means of one atomic word, the last accepted write. Changes
 * are made by compare-and-exchange, which reloads the word when it fails, so a decision is
 * repeated on the current state. take() makes holds that expire, while claim() and take_again()
 * make lasting ones, tracked by their stamp.
 */
#include "framework/param_priority.h"

#include <cmath>

namespace mppi {

// An equal or higher priority passes at once. A lower one waits: after a write at 1000 ms it is
// refused at 1500 and passes at 1501, unless the hold is lasting. A user also breaks into a preset
// fade.
bool ParamPriority::Write::yields_to(const Write& next, Writer writer) const {
    return next.priority() >= priority() || (lasting == 0 && next.time_ms > time_ms + hold_ms) ||
           (priority() == Priority::preset_fade && writer == Writer::user);
}

ParamPriority::Write ParamPriority::make_write(double now, Priority priority, const Write& last,
                                               bool lasting) {
    return {.time_ms = std::llround(now * 1000),
            .lasting = lasting ? 1U : 0U,
            .rank = static_cast<std::uint8_t>(priority),
            .stamp = static_cast<Stamp>(last.stamp + 1)};
}

// Only a snapshot: another thread may write before a take() that follows.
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
        if (last_.compare_exchange_weak(last, make_free(last))) {
            return;
        }
    }
}

ParamPriority::Stamp ParamPriority::claim(double now, Priority priority) {
    Write last = last_.load();
    while (!last_.compare_exchange_weak(last, make_write(now, priority, last, /*lasting=*/true))) {
    }
    // `last` is still the record that was replaced, so this is the stamp just stored; 65535 is
    // followed by 0.
    return static_cast<Stamp>(last.stamp + 1);
}

std::optional<ParamPriority::Stamp> ParamPriority::take_again(double now, Priority priority, Stamp since) {
    Write last = last_.load();
    // Releasing keeps the stamp, so this also succeeds on a freed record if nobody has written
    // since.
    while (last.stamp == since) {
        if (last_.compare_exchange_weak(last, make_write(now, priority, last, /*lasting=*/true))) {
            return static_cast<Stamp>(since + 1);
        }
    }
    return std::nullopt;
}

void ParamPriority::let_go(Stamp stamp) {
    Write last = last_.load();
    while (last.stamp == stamp && last.rank != 0) {
        if (last_.compare_exchange_weak(last, make_free(last))) {
            return;
        }
    }
}

} // namespace mppi
