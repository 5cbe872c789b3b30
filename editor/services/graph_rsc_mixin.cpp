/*
 * Loads an editor's pictures and fonts in the order of their tables, so that a table position is
 * also the index for looking them up. Pictures can be found by name too, through a map that
 * load_pictures() rebuilds.
 */
#include "editor/services/graph_rsc_mixin.h"

#include "gui_toolkit/font_factory.h"
#include "gui_toolkit/pic_data_factory.h"

#include <stdexcept>

namespace mppi {

int GraphRscMixin::load_pictures(PictureTable table) {
    picture_data_.resize(table.size());
    pictures_.assign(table.size(), {});
    picture_indices_.clear();
    for (int i = 0; i < std::ssize(table); ++i) {
        const PictureEntry& entry = table[i];
        picture_data_[i] = pengui::PicDataFactory::get_instance().load(entry.name);
        if (!picture_data_[i]) {
            // The entries before this one stay loaded and findable, while the pictures from here
            // on are blank.
            return -1;
        }
        // The picture gets a plain pointer, and picture_data_ keeps the ownership.
        pictures_[i].set_data(picture_data_[i].get());
        pictures_[i].set_origin({entry.x, entry.y});
        picture_indices_[entry.name] = i;
    }
    return 0;
}

int GraphRscMixin::load_fonts(FontTable table) {
    fonts_.resize(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        fonts_[i] = pengui::FontFactory::get_instance().load(table[i]);
        if (!fonts_[i]) {
            return -1;
        }
    }
    return 0;
}

int GraphRscMixin::find_picture_index(std::string_view name) const {
    const auto found = picture_indices_.find(name);
    return found != picture_indices_.end() ? found->second : -1;
}

const pengui::Picture& GraphRscMixin::use_picture(std::string_view name, int offset) const {
    const int index = find_picture_index(name);
    if (index < 0) {
        throw std::runtime_error("mppi::GraphRscMixin::use_picture() : Picture doesn't exist.");
    }
    // If the name stands at index 4, an offset of 2 gives picture 6. An index outside the table
    // makes at() throw std::out_of_range.
    return get_picture(index + offset);
}

} // namespace mppi
