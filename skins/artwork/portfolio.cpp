/*
 * Hands out one canvas per picture name and collects the fonts, with the skin's table setting
 * names, origins and order. Lookups go through `entry`, which throws on a bad name.
 * `check_complete` makes sense only after the painting is done.
 */
#include "skins/artwork/portfolio.h"

#include <algorithm>
#include <stdexcept>

namespace artwork {

Canvas& Portfolio::add(std::string_view name, Area reach, int skip) {
    const mppi::PictureEntry& picture = entry(name, skip);
    // The origin becomes (0, 0): an entry at (20, 15) starts at (-20, -15). A map does not move
    // its elements, so canvas references stay valid as more are added.
    const auto [place, is_new] =
        pictures_.try_emplace(picture.name, Area{-picture.x, -picture.y, reach.x1, reach.y1});
    if (!is_new) {
        throw std::runtime_error(std::string(picture.name) + " is painted twice");
    }
    return place->second;
}

std::vector<Portfolio::Frame> Portfolio::add_strip(std::string_view first, int count, Area reach, int skip) {
    std::vector<Frame> frames;
    frames.reserve(count);
    for (int index = 0; index < count; ++index) {
        // Five frames get 0, 0.25, 0.5, 0.75 and 1; a single one gets 0, not a division by zero.
        frames.push_back({add(first, reach, skip + index), index, 1.0 * index / std::max(count - 1, 1)});
    }
    return frames;
}

void Portfolio::add_font(const char* name, Mask strip) {
    fonts_.emplace(name, std::move(strip));
}

Spot Portfolio::corner_of(std::string_view first, int skip) const {
    const mppi::PictureEntry& picture = entry(first, skip);
    return {-picture.x, -picture.y};
}

void Portfolio::check_complete() const {
    for (const mppi::PictureEntry& picture : table_) {
        if (!pictures_.contains(picture.name)) {
            throw std::runtime_error(std::string("Nothing paints ") + picture.name);
        }
    }
}

const mppi::PictureEntry& Portfolio::entry(std::string_view first, int skip) const {
    const auto found = std::find_if(table_.begin(), table_.end(),
                                    [&](const mppi::PictureEntry& picture) { return picture.name == first; });
    // For an unknown name the difference is 0, so even a skip of 0 throws.
    if (skip >= table_.end() - found) {
        throw std::runtime_error("The picture table lacks " + std::string(first) + " or a frame after it");
    }
    return found[skip];
}

} // namespace artwork
