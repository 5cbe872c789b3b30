#pragma once

#include "gui_toolkit/core/watch_ptr.h"

#include <algorithm>
#include <vector>

namespace pengui {

/// The receivers of a node's messages. A receiver may change the list, or destroy it, while a message is
/// routed through it; the rest of that pass is then skipped.
template <class T>
class RoutingList : public Watchable {
public:
    int size() const { return static_cast<int>(items_.size()); }
    T& operator[](int index) { return items_[index]; }
    const T& operator[](int index) const { return items_[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

    void insert(int index, const T& item) {
        items_.insert(begin() + index, item);
        ++revision_;
    }
    void push_back(const T& item) { insert(size(), item); }
    void erase(int index) {
        items_.erase(begin() + index);
        ++revision_;
    }
    void remove(const T& item) {
        std::erase(items_, item);
        ++revision_;
    }

    /// Each of these visits items until one answers non-zero or changes the list, and returns the last
    /// answer.
    template <class Visitor>
    int route_forward(const Visitor& visit) const {
        return route(0, size(), 1, visit);
    }
    template <class Visitor>
    int route_backward(const Visitor& visit) const {
        return route(size() - 1, size(), -1, visit);
    }
    template <class Visitor>
    int route_range(int first, int last, const Visitor& visit) const {
        return route(first, last - first + 1, 1, visit);
    }

private:
    template <class Visitor>
    int route(int first, int count, int step, const Visitor& visit) const {
        const WatchPtr alive(this);
        const unsigned revision = revision_;
        int result = 0;
        for (int i = 0; i < count && result == 0 && alive && revision_ == revision; ++i) {
            result = visit(items_[first + i * step]);
        }
        return result;
    }

    std::vector<T> items_;
    // A count rather than a flag: passes nest whenever a receiver opens a dialog and the window repaints
    // behind it, and an inner pass must not hide a change from the outer one.
    unsigned revision_ = 0;
};

} // namespace pengui
