#include "gui_toolkit/core/sp_tree_split.h"

namespace pengui {

int SPTreeSplit::get_child_offset(int index) const {
    int offset = 0;
    for (int i = 0; i < index; ++i) {
        offset += children_[i].size;
    }
    return offset;
}

int SPTreeSplit::find_child(Point point) const {
    const int last = children_.size() - 1;
    int end = along_axis(get_position());
    for (int i = 0; i < last; ++i) {
        end += children_[i].size;
        if (along_axis(point) < end) {
            return i;
        }
    }
    return last;
}

int SPTreeSplit::push_back(SPTreeNodeInterface& child, int size) {
    return insert(child, size, children_.size());
}

int SPTreeSplit::insert(SPTreeNodeInterface& child, int size, int index) {
    children_.insert(index, {&child, size});
    adopt(child);
    return children_.size();
}

void SPTreeSplit::replace(SPTreeNodeInterface& child, int size, int index) {
    SPTreeNodeInterface& old_child = *children_[index].node;
    show(old_child, false);
    old_child.set_parent(nullptr);
    children_[index] = {&child, size};
    adopt(child);
}

void SPTreeSplit::remove(int index) {
    show(*children_[index].node, false);
    children_.erase(index);
    update_layout();
}

void SPTreeSplit::set_position(Point position) {
    SPTreeNodeInterface::set_position(position);
    const Point axis = is_row() ? Point{1, 0} : Point{0, 1};
    Point corner = position;
    for (const Child& child : children_) {
        child.node->set_position(corner);
        corner = corner + axis * child.size;
    }
    const Rect& old = get_extent();
    set_extent({position.x, position.y, is_row() ? corner.x : old.x1, is_row() ? old.y1 : corner.y});
}

int SPTreeSplit::process_down(const MessageDown& message) {
    if (children_.size() == 0) {
        return 0;
    }
    const int first = find_child(message.area.top_left());
    const int last = find_child(message.area.bottom_right());
    return children_.route_range(first, last, [&](const Child& child) {
        child.node->process(message);
        return 0;
    });
}

void SPTreeSplit::adopt(SPTreeNodeInterface& child) {
    child.set_parent(this);
    update_layout();
    show(child, is_visible());
}

} // namespace pengui
