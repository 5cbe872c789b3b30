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

    void draw(const Picture& picture) const;
    /// Turns the picture about its origin by `angle` radians, counter-clockwise on the screen.
    void draw_rotated(const Picture& picture, double angle) const;

private:
    bool shows(const Picture& picture) const;
    bool is_opaque() const;

    RenderingBufferInterface* buffer_;
    Point tile_size_;
    Offset tile_corner_; ///< seen from the pictures' origins
    float opacity_ = 1;
};

} // namespace pengui
