#pragma once

#include "gui_toolkit/core/messages.h"
#include "gui_toolkit/picture.h"

namespace pengui {

/// An offset that may lie between pixels.
struct Offset {
    double x = 0;
    double y = 0;
};

/// Draws the layers of a control into one tile. A picture without data draws nothing.
class LayerPainter {
public:
    /// `origin` is the window point at which the pictures' origins go.
    LayerPainter(const Redraw& redraw, Point origin);

    LayerPainter with_opacity(float opacity) const;
    LayerPainter moved_by(Offset offset) const;

    void draw(const Picture& picture) const { draw_rotated(picture, 0); }
    /// Turns the picture about its origin by `angle` radians, anticlockwise on the screen.
    void draw_rotated(const Picture& picture, double angle) const;

private:
    RenderingBufferInterface* buffer_;
    Rect tile_; ///< seen from the origin
    Offset offset_;
    float opacity_ = 1;
};

} // namespace pengui
