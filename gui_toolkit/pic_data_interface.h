#pragma once

#include "gui_toolkit/core/rendering_buffer_interface.h"

#include <cstdint>
#include <optional>
#include <span>

namespace pengui {

/// Read-only pixels, drawn straight from where they are stored. No operation allocates.
///
/// `view` is the area that the buffer stands for and `frame` the part of the picture that may be drawn, both
/// in picture coordinates. In the other forms (x, y) is where the buffer's top-left pixel lies in the
/// picture, and `size` that of the view. Opacities run from 0 to 1, angles are in radians.
class PicDataInterface {
public:
    explicit PicDataInterface(Point size) : size_(size) {}
    virtual ~PicDataInterface() = default;

    PicDataInterface(const PicDataInterface&) = delete;
    PicDataInterface& operator=(const PicDataInterface&) = delete;

    Point get_size() const { return size_; }

    virtual void draw(const Rect& view, RenderingBufferInterface& buffer, const Rect& frame) const = 0;
    /// Darkens the buffer by the picture's colours.
    virtual void draw_mul(const Rect& view, RenderingBufferInterface& buffer, const Rect& frame) const = 0;
    /// Lightens the buffer by the picture's colours.
    virtual void draw_add(const Rect& view, RenderingBufferInterface& buffer, const Rect& frame) const = 0;

    /// Only pictures with alpha can be placed between pixels; the others drop the fractions.
    virtual void draw_at(double x, double y, Point size, RenderingBufferInterface& buffer,
                         const Rect& frame) const;
    /// Only pictures with alpha heed the opacity.
    virtual void draw_at_opacity(double x, double y, Point size, RenderingBufferInterface& buffer,
                                 const Rect& frame, float opacity) const;
    /// These two always drop the fractions.
    void draw_mul_at(double x, double y, Point size, RenderingBufferInterface& buffer,
                     const Rect& frame) const;
    void draw_add_at(double x, double y, Point size, RenderingBufferInterface& buffer,
                     const Rect& frame) const;

    /// The whole pixel at (x, y), when only a rounding error parts the two.
    static std::optional<Point> snap(double x, double y);
    /// draw() where the position snaps, else draw_at().
    void draw_snapped(double x, double y, Point size, RenderingBufferInterface& buffer,
                      const Rect& frame) const;

    /// Only pictures with alpha can be rotated; the others draw nothing.
    void draw_rotated(double x, double y, float angle, RenderingBufferInterface& buffer,
                      const Rect& frame) const;
    virtual void draw_rotated_opacity(double x, double y, float angle, RenderingBufferInterface& buffer,
                                      const Rect& frame, float opacity) const;

    // These take an element for each pixel of the picture. Opaque pictures leave its alpha as it is.

    /// Cross-fades from this picture (`position` 0) to `other` (1), which must be of the same class and size.
    virtual void mix(std::span<Pixel> output, const PicDataInterface& other, float position) const = 0;
    struct Sums {
        std::int32_t a, r, g, b;
    };
    virtual void accumulate(std::span<Sums> sums) const = 0;
    virtual void read_pixels(std::span<Pixel> output) const = 0;

private:
    Point size_;
};

} // namespace pengui
