#pragma once

#include "editor/services/picture_table.h"
#include "gui_toolkit/font_interface.h"
#include "gui_toolkit/picture.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mppi {

/// An editor's pictures and fonts, loaded from the library's resources. Nothing is shared between editors, so
/// any number may load at once, with any skins.
class GraphRscMixin {
public:
    virtual ~GraphRscMixin() = default;

    /// Both return 0, or -1 at the first resource that is missing or malformed. The names are not copied.
    int load_pictures(PictureTable table);
    int load_fonts(FontTable table);

    const pengui::Picture& get_picture(int index) const { return pictures_.at(index); }
    const pengui::FontInterface* get_font(int index) const { return fonts_.at(index).get(); }

    /// -1 when no picture of that name was loaded.
    int find_picture_index(std::string_view name) const;
    /// The picture of that name, or one that follows it in the table. Throws when there is none.
    const pengui::Picture& use_picture(std::string_view name, int offset = 0) const;

private:
    std::vector<std::unique_ptr<pengui::PicDataInterface>> picture_data_;
    std::vector<pengui::Picture> pictures_;
    std::unordered_map<std::string_view, int> picture_indices_;
    std::vector<std::unique_ptr<pengui::FontInterface>> fonts_;
};

} // namespace mppi
