#pragma once

#include "gui_toolkit/core/routing_list.h"
#include "gui_toolkit/core/sp_tree_node.h"

namespace pengui {

enum class Orientation { column = 0, row = 1 };

/// Lays its children out side by side. A down message reaches every child that its area touches, and is never
/// consumed here.
class SPTreeSplit : public virtual SPTreeNodeInterface {
public:
    explicit SPTreeSplit(Orientation orientation = Orientation::row) : orientation_(orientation) {}

    void set_orientation(Orientation orientation) { orientation_ = orientation; }
    Orientation get_orientation() const { return orientation_; }

    int get_child_count() const { return children_.size(); }
    /// Pixels from the split's start to that child's.
    int get_child_offset(int index) const;
    /// The child at that window point, or the nearest one. There must be a child.
    int find_child(Point point) const;

    /// `size` is the child's length along the axis, in pixels. Both return the new number of children.
    int push_back(SPTreeNodeInterface& child, int size);
    int insert(SPTreeNodeInterface& child, int size, int index);
    void replace(SPTreeNodeInterface& child, int size, int index);
    void remove(int index);

    void set_position(Point position) override;

protected:
    int process_down(const MessageDown& message) override;

private:
    struct Child {
        SPTreeNodeInterface* node;
        int size;
    };

    bool is_row() const { return orientation_ != Orientation::column; }
    int along_axis(Point point) const { return is_row() ? point.x : point.y; }
    void adopt(SPTreeNodeInterface& child);

    Orientation orientation_;
    RoutingList<Child> children_;
};

/// A split in the control tree.
class CtrlGroupSplit : public CtrlGroupNodeInterface, public SPTreeSplit {
public:
    using SPTreeSplit::SPTreeSplit;
};

} // namespace pengui
