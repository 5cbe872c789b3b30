#pragma once

#include "editor/product/placement.h"
#include "gui_toolkit/core/ctrl_group_item.h"
#include "gui_toolkit/core/sp_tree_split.h"

#include <list>
#include <span>
#include <vector>

/// The screen's control tree: a column of rows of cells.
class CellGrid {
public:
    /// `areas` tile the screen in reading order, and are not copied.
    explicit CellGrid(std::span<const skins::Area> areas);

    pengui::CtrlGroupSplit& use_root() { return root_; }
    /// Throws when no cell has that area.
    pengui::CtrlGroupItem& use_cell(const skins::Area& area);

private:
    std::span<const skins::Area> areas_;
    pengui::CtrlGroupSplit root_{pengui::Orientation::column};
    std::list<pengui::CtrlGroupSplit> rows_;
    std::vector<pengui::CtrlGroupItem> cells_;
};
