#pragma once

#include "gui_toolkit/picture.h"

#include <vector>

namespace pengui {

/// Numbered pictures of which a control shows one at a time.
class PictureStrip {
public:
    explicit PictureStrip(int count = 0) : entries_(count) {}

    int size() const { return static_cast<int>(entries_.size()); }
    /// Another count empties the strip.
    void resize(int count) {
        if (count != size()) {
            entries_.assign(count, {});
        }
    }

    void set(int index, const Picture& picture) { entries_[index] = {picture, true}; }
    void hide(int index) { entries_[index].shown = false; }

    /// The picture, shown or not.
    const Picture& operator[](int index) const { return entries_[index].picture; }
    /// The picture to draw: one without data when the entry is hidden or does not exist.
    Picture shown(int index) const;
    /// The same for a position from 0, the first entry, to 1, the last.
    Picture shown_at(double position) const;

private:
    struct Entry {
        Picture picture;
        bool shown = false;
    };

    std::vector<Entry> entries_;
};

struct CyclePosition {
    int index;
    double fraction; ///< of the way to the next picture
};

/// Where a row of `count` pictures, repeated without end, stands after `cycles` times its length.
CyclePosition locate_in_cycle(double cycles, int count);

} // namespace pengui
