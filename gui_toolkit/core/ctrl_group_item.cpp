#include "gui_toolkit/core/ctrl_group_item.h"

#include "gui_toolkit/controls/control_interface.h"

namespace pengui {

int CtrlGroupItem::add(ControlInterface& control) {
    control.set_parent(*this);
    controls_.push_back(&control);
    show(control, is_visible());
    return controls_.size();
}

int CtrlGroupItem::remove(ControlInterface& control) {
    if (!controls_.contains(&control)) {
        return -1;
    }
    // First, so that the control can still give the window back its timer and the mouse.
    show(control, false);
    control.clear_parent();
    controls_.remove(&control);
    return 0;
}

void CtrlGroupItem::remove_at(int index) {
    remove(*controls_[index]);
}

int CtrlGroupItem::add_group(CtrlGroupNodeInterface& group) {
    groups_.push_back(&group);
    group.set_parent(this);
    show(group, is_visible());
    return groups_.size();
}

int CtrlGroupItem::remove_group(CtrlGroupNodeInterface& group) {
    if (!groups_.contains(&group)) {
        return -1;
    }
    show(group, false);
    groups_.remove(&group);
    update_layout();
    return 0;
}

void CtrlGroupItem::refresh_all() {
    if (!is_visible()) {
        return;
    }
    controls_.route_forward([](ControlInterface* control) {
        control->refresh();
        return 0;
    });
    groups_.route_forward([](CtrlGroupNodeInterface* node) {
        if (auto* group = dynamic_cast<CtrlGroupItem*>(node)) {
            group->refresh_all();
        }
        return 0;
    });
}

void CtrlGroupItem::set_position(Point position) {
    SPTreeNodeInterface::set_position(position);
    for (CtrlGroupNodeInterface* group : groups_) {
        group->set_position(position);
    }
    for (ControlInterface* control : controls_) {
        control->set_absolute_position(position + control->get_relative_position());
    }
}

int CtrlGroupItem::process_down(const MessageDown& message) {
    const auto to_group = [&](CtrlGroupNodeInterface* group) { return group->process(message); };
    const auto to_control = [&](ControlInterface* control) {
        return is_hit(*control, message.area) ? control->process(message) : 0;
    };

    const WatchPtr alive(this);
    if (message.as<MouseMessage>() != nullptr) {
        const int result = controls_.route_backward(to_control);
        return result == 0 && alive ? groups_.route_backward(to_group) : result;
    }
    const int result = groups_.route_forward(to_group);
    return result == 0 && alive ? controls_.route_forward(to_control) : result;
}

bool CtrlGroupItem::is_hit(const ControlInterface& control, const Rect& area) const {
    if (area.is_point()) {
        return control.is_inside(area.top_left());
    }
    return has_position() && control.has_box() &&
           area.overlaps(control.get_box() + (get_position() + control.get_relative_position()));
}

} // namespace pengui
