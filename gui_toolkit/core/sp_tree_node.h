#pragma once

#include "gui_toolkit/core/message.h"

namespace pengui {

/// A node of one of a window's two trees. It passes up messages to its parent and down messages to what it
/// holds, and owns neither. Like all of the toolkit, it belongs to the window's thread.
class SPTreeNodeInterface : public MessageHandlerInterface {
public:
    SPTreeNodeInterface() = default;
    SPTreeNodeInterface(const SPTreeNodeInterface&) = delete;
    SPTreeNodeInterface& operator=(const SPTreeNodeInterface&) = delete;

    int process(const MessageInterface& message) final;

    /// Places the node's top-left corner in the window, and lays out what the node holds.
    virtual void set_position(Point position) { position_ = position; }
    Point get_position() const { return position_; }
    /// A node draws nothing until it has a position.
    bool has_position() const { return position_.x != unset_coordinate; }
    /// Lays out again what the node holds, if it has a position.
    void update_layout();

    /// The parent node, or the window for a root.
    void set_parent(MessageHandlerInterface* parent) { parent_ = parent; }
    MessageHandlerInterface* get_parent() const { return parent_.get(); }

    void set_visible(bool visible) { visible_ = visible; }
    bool is_visible() const { return visible_; }

    /// The area that the node covers, in window coordinates; boundless at first.
    void set_extent(const Rect& extent) { extent_ = extent; }
    const Rect& get_extent() const { return extent_; }
    /// Asks the window to repaint the extent.
    void invalidate_all();

protected:
    virtual int process_down(const MessageDown&) { return 0; }

    /// Tells a child or a control that it has come into view, or has left it.
    static void show(MessageHandlerInterface& object, bool visible);

private:
    static constexpr int far_away = 1 << 29;

    Point position_{unset_coordinate, unset_coordinate};
    WatchPtr<MessageHandlerInterface> parent_;
    bool visible_ = false;
    Rect extent_{-far_away, -far_away, far_away - 1, far_away - 1};
};

/// A node of the background tree.
class BackgroundNodeInterface : public virtual SPTreeNodeInterface {};

/// A node of the control tree.
class CtrlGroupNodeInterface : public virtual SPTreeNodeInterface {};

} // namespace pengui
