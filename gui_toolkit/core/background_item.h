#pragma once

#include "gui_toolkit/core/sp_tree_node.h"
#include "gui_toolkit/picture.h"

namespace pengui {

/// A leaf of the background tree: one picture, with its origin at the node's position.
class BackgroundItem : public BackgroundNodeInterface {
public:
    void set_picture(const Picture& picture) { picture_ = picture; }
    /// Asks the window to repaint the picture's frame.
    void invalidate_picture();

protected:
    int process_down(const MessageDown& message) override;

private:
    Picture picture_;
};

} // namespace pengui
