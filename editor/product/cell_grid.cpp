/*
 * Turns the list of areas into rows and cells; an area and its cell share one index, which the
 * lookup relies on.
 */
#include "editor/product/cell_grid.h"

#include "editor/product/stylist.h"

#include <algorithm>

CellGrid::CellGrid(std::span<const skins::Area> areas) : areas_(areas), cells_(areas.size()) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const skins::Area& area = areas[i];
        // A left edge at 0 opens a new row, so the first area must have one.
        if (area.x0 == 0) {
            root_.push_back(rows_.emplace_back(pengui::Orientation::row), area.height());
        }
        rows_.back().push_back(cells_[i], area.width());
        cells_[i].set_extent(to_rect(area));
    }
}

pengui::CtrlGroupItem& CellGrid::use_cell(const skins::Area& area) {
    return cells_.at(std::ranges::find(areas_, area) - areas_.begin());
}
