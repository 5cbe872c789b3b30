#pragma once

#include "skins/artwork/colour.h"
#include "skins/artwork/mask.h"
#include "skins/artwork/path.h"
#include "skins/artwork/typeface.h"

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace artwork {

enum class Align { left, centre, right };

/// A picture being painted, transparent at first. Its coordinates are those of the control that will draw it.
class Canvas {
public:
    using Shader = std::function<Colour(Point)>;

    explicit Canvas(Area extent);

    void fill(const Path& path, Paint paint);
    void stroke(const Path& path, Paint paint, double width = 1);
    void erase(const Path& path);
    /// Fills the shape with a colour for each pixel, asked at the pixel's middle.
    void shade(const Path& path, const Shader& shader);
    /// Fills the shape out of focus, for shadows and glows; `blur` is the standard deviation in pixels.
    void haze(const Path& path, Colour colour, double blur);
    /// Paints the shadow that the rim of a hole throws into it, `depth` pixels down.
    void haze_inside(const Path& path, Colour colour, double blur, double depth);

    void stamp(const Mask& mask, Spot corner, Colour colour);

    /// `anchor` is on the baseline.
    void text(std::string_view text, Point anchor, const Type& type, Colour colour,
              Align align = Align::centre);
    /// Reads upwards, centred on `anchor`.
    void upright_text(std::string_view text, Point anchor, const Type& type, Colour colour);

    Area extent() const { return extent_; }
    /// Counted from the top-left corner.
    Colour pixel(int column, int row) const;
    void write_png(const std::string& file) const;

private:
    void set_paint(Paint paint, Box bounds);

    Area extent_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

} // namespace artwork
