#include "gui_toolkit/controls/picture_strip.h"

#include "foundation/math/rounding.h"

#include <algorithm>
#include <cmath>

namespace pengui {

Picture PictureStrip::shown(int index) const {
    return index >= 0 && index < size() && entries_[index].shown ? entries_[index].picture : Picture{};
}

Picture PictureStrip::shown_at(double position) const {
    return shown(qrv::math::round_int(std::clamp(position, 0.0, 1.0) * (size() - 1)));
}

CyclePosition locate_in_cycle(double cycles, int count) {
    const double position = (cycles - std::floor(cycles)) * count;
    // Rounding can take a position just short of a whole cycle up to `count`.
    const int index = std::clamp(qrv::math::floor_int(position), 0, count - 1);
    return {index, position - index};
}

} // namespace pengui
