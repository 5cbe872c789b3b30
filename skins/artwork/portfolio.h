#pragma once

#include "editor/services/picture_table.h"
#include "skins/artwork/canvas.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace artwork {

/// The pictures and fonts of one skin, by resource name. A picture's top-left corner follows from its origin
/// in the skin's table; the painter chooses the other corner, and has to stay within the control's box, as
/// nothing outside it is repainted.
class Portfolio {
public:
    struct Frame {
        Canvas& canvas;
        int index;
        double progress; ///< 0 for the first frame, 1 for the last.
    };

    explicit Portfolio(mppi::PictureTable table) : table_(table) {}

    /// Starts the picture that is `skip` entries after the named one. It ends where `reach` does.
    Canvas& add(std::string_view name, Area reach, int skip = 0);
    /// Starts `count` pictures that follow one another.
    std::vector<Frame> add_strip(std::string_view first, int count, Area reach, int skip = 0);
    void add_font(const char* name, Mask strip);

    /// The top-left corner of the picture that is `skip` entries after `first`.
    Spot corner_of(std::string_view first, int skip) const;

    /// Throws unless every picture of the table has been painted.
    void check_complete() const;
    const std::map<std::string, Canvas>& pictures() const { return pictures_; }
    const std::map<std::string, Mask>& fonts() const { return fonts_; }

private:
    const mppi::PictureEntry& entry(std::string_view first, int skip) const;

    mppi::PictureTable table_;
    std::map<std::string, Canvas> pictures_;
    std::map<std::string, Mask> fonts_;
};

} // namespace artwork
