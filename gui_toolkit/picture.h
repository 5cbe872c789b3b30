#pragma once

#include "gui_toolkit/core/bounding_box.h"
#include "gui_toolkit/pic_data_interface.h"

namespace pengui {

/// Picture data as its owner shows it: placed by an origin and cut to a frame. A cheap value that does not
/// own the data, and draws nothing while it has none.
class Picture : public BoundingBoxDefaultChecker {
public:
    /// Shows the whole picture, with its top-left corner as the origin.
    void set_data(const PicDataInterface* data);
    const PicDataInterface* get_data() const { return data_; }
    bool has_data() const { return data_ != nullptr; }
    void clear_data() { data_ = nullptr; }

    /// The part that is drawn and hit-tested, in picture coordinates.
    void set_frame(const Rect& frame);
    const Rect& get_frame() const { return frame_; }

    /// The picture's point that lies at the owner's (0, 0).
    void set_origin(Point origin);
    Point get_origin() const;

    bool is_inside(Point point) const override;

    // `area` is what the buffer stands for, in the owner's coordinates.
    void draw(const Rect& area, RenderingBufferInterface& buffer) const;
    void draw_mul(const Rect& area, RenderingBufferInterface& buffer) const;
    void draw_add(const Rect& area, RenderingBufferInterface& buffer) const;
    void draw_opacity(const Rect& area, RenderingBufferInterface& buffer, float opacity) const;

    // The same with the area's top-left corner at (x, y), which may lie between pixels. They are doubles so
    // that a position keeps the same fraction in every tile: subtract it from the tile's corner as a double.
    void draw_at(double x, double y, Point size, RenderingBufferInterface& buffer) const;
    void draw_mul_at(double x, double y, Point size, RenderingBufferInterface& buffer) const;
    void draw_add_at(double x, double y, Point size, RenderingBufferInterface& buffer) const;
    void draw_at_opacity(double x, double y, Point size, RenderingBufferInterface& buffer,
                         float opacity) const;

    // The same again, turned about the origin: anticlockwise on the screen by `angle` radians.
    void draw_rotated(double x, double y, Point size, float angle, RenderingBufferInterface& buffer) const;
    void draw_rotated_opacity(double x, double y, Point size, float angle, RenderingBufferInterface& buffer,
                              float opacity) const;

private:
    Point get_data_size() const { return has_data() ? data_->get_size() : Point{}; }

    const PicDataInterface* data_ = nullptr;
    Rect frame_;
};

} // namespace pengui
