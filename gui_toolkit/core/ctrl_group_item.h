#pragma once

#include "gui_toolkit/core/routing_list.h"
#include "gui_toolkit/core/sp_tree_node.h"

namespace pengui {

class ControlInterface;

/// Holds controls and nested groups that share its origin, and routes messages to the controls by hit test.
/// Controls lie over the nested groups, and what was added later lies on top: it is drawn last and is the
/// first to be offered the mouse.
class CtrlGroupItem : public CtrlGroupNodeInterface {
public:
    /// Returns the new number of controls. The control gets its place in the window at the next layout.
    int add(ControlInterface& control);
    /// Returns 0, or -1 when the control is not in the group.
    int remove(ControlInterface& control);
    void remove_at(int index);
    int get_control_count() const { return controls_.size(); }
    ControlInterface& get_control(int index) const { return *controls_[index]; }

    /// Returns the new number of nested groups.
    int add_group(CtrlGroupNodeInterface& group);
    /// Returns 0, or -1 when the node is not in the group.
    int remove_group(CtrlGroupNodeInterface& group);

    /// Repaints the controls of a visible group and of the groups nested in it.
    void refresh_all();

    void set_position(Point position) override;

protected:
    int process_down(const MessageDown& message) override;

private:
    bool is_hit(const ControlInterface& control, const Rect& area) const;

    RoutingList<CtrlGroupNodeInterface*> groups_;
    RoutingList<ControlInterface*> controls_;
};

} // namespace pengui
