/*
 * Paints shapes, shadows and text onto a cairo image whose coordinates are shifted so that the
 * extent's corner falls on the first pixel. Plain shapes go through set_paint and follow to a
 * cairo fill or stroke; blurred shapes and text become coverage masks, which stamp lays down in
 * one colour. The cairo context is shared state: source and line width stay as the last call left
 * them, so the painting methods set their own first, while operator, clip and transform are put
 * back after use.
 */
#include "skins/artwork/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace artwork {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Cairo clears a new image to zero, so it starts out transparent, or without coverage in the A8
// format.
Surface make_surface(cairo_format_t format, int width, int height) {
    return {cairo_image_surface_create(format, width, height), cairo_surface_destroy};
}

// Steps by the stride, in bytes, because cairo pads rows: an A8 image 5 pixels wide has a stride
// of 8, so its row 2 starts at byte 16, not 10.
unsigned char* row_of(cairo_surface_t* surface, int row) {
    return cairo_image_surface_get_data(surface) + row * cairo_image_surface_get_stride(surface);
}

// The first cairo_line_to after cairo_new_path has no current point and so acts as a move. Closing
// the path gives its two ends a join instead of two caps.
void follow(cairo_t* cairo, const Path& path) {
    cairo_new_path(cairo);
    for (const Point point : path.points) {
        cairo_line_to(cairo, point.x, point.y);
    }
    if (path.closed) {
        cairo_close_path(cairo);
    }
}

/// Keeps the painting inside a shape for as long as it lives.
class Clip {
public:
    // A cairo clip can shrink but not grow again, so the state is saved first and restored in the
    // destructor. That also takes back a source set in between. The context has to outlive this
    // object.
    Clip(cairo_t* cairo, const Path& path) : cairo_(cairo) {
        cairo_save(cairo);
        follow(cairo, path);
        cairo_clip(cairo);
    }
    // A copy would restore a second time without a matching save.
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip() { cairo_restore(cairo_); }

private:
    cairo_t* cairo_;
};

// Halves go up on both sides of zero, so -2.5 becomes -2 where std::lround would give -3; rounding
// thus does not change when a shape crosses the origin.
int nearest(double coordinate) {
    return static_cast<int>(std::floor(coordinate + 0.5));
}

// Rounds outwards, so that partly covered pixels count: from 0.5 to 3.2 becomes 0 to 4.
Area pixels_under(Box box) {
    return {static_cast<int>(std::floor(box.x0)), static_cast<int>(std::floor(box.y0)),
            static_cast<int>(std::ceil(box.x1)), static_cast<int>(std::ceil(box.y1))};
}

// Paints the shape opaque and takes the alpha as coverage, which keeps the smooth edges. The area
// must already have room around the shape for the blur.
Mask blurred_shape(const Path& path, Area area, double blur) {
    Canvas sharp(area);
    sharp.fill(path, rgb(0));
    Mask mask(area.width(), area.height());
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            mask.at(x, y) = to_byte(sharp.pixel(x, y).alpha);
        }
    }
    return mask.blurred(blur);
}

} // namespace

// cairo_create takes its own reference to the surface, so the temporary owner may let go of it
// here; the context keeps the pixels alive.
Canvas::Canvas(Area extent)
    : extent_(extent),
      cairo_(cairo_create(make_surface(CAIRO_FORMAT_ARGB32, extent.width(), extent.height()).get()),
             cairo_destroy) {
    // An extent that starts at x = -3 thus has its -3 on column 0.
    cairo_translate(cairo_.get(), -extent.x0, -extent.y0);
    cairo_set_line_cap(cairo_.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo_.get(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::fill(const Path& path, Paint paint) {
    set_paint(paint, path.bounds());
    follow(cairo_.get(), path);
    cairo_fill(cairo_.get());
}

void Canvas::stroke(const Path& path, Paint paint, double width) {
    // The line reaches half its width beyond the path, so the gradient is stretched to match. This
    // also gives it a length under a level line, whose own bounds have no height.
    set_paint(paint, path.bounds().grown(width / 2));
    cairo_set_line_width(cairo_.get(), width);
    follow(cairo_.get(), path);
    cairo_stroke(cairo_.get());
}

void Canvas::erase(const Path& path) {
    // DEST_OUT keeps what is there times one minus the source's alpha, so the black of the fill
    // never shows and only its full alpha counts.
    cairo_set_operator(cairo_.get(), CAIRO_OPERATOR_DEST_OUT);
    fill(path, rgb(0));
    // The other methods count on cairo's default operator.
    cairo_set_operator(cairo_.get(), CAIRO_OPERATOR_OVER);
}

void Canvas::shade(const Path& path, const Shader& shader) {
    const Area area = pixels_under(path.bounds());
    const Surface image = make_surface(CAIRO_FORMAT_ARGB32, area.width(), area.height());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // The shader gets canvas coordinates, not columns and rows of the temporary image.
            const Colour colour = shader({area.x0 + x + 0.5, area.y0 + y + 0.5});
            // Alpha goes in first and is shifted to the top byte by the three channels that
            // follow.
            std::uint32_t word = to_byte(colour.alpha);
            for (const double channel : {colour.red, colour.green, colour.blue}) {
                // Cairo wants channels multiplied by the alpha and none above it, so overbright
                // ones are cut to 1 first. White at alpha 0.5 gives 0x80808080.
                word = word << 8 | to_byte(std::min(channel, 1.0) * colour.alpha);
            }
            std::memcpy(row_of(image.get(), y) + x * sizeof word, &word, sizeof word);
        }
    }
    // Tells cairo that the pixels were changed without its knowledge.
    cairo_surface_mark_dirty(image.get());
    cairo_set_source_surface(cairo_.get(), image.get(), area.x0, area.y0);
    // The image covers whole pixels; filling the path with it gives the shape its smooth edge.
    follow(cairo_.get(), path);
    cairo_fill(cairo_.get());
}

void Canvas::haze(const Path& path, Colour colour, double blur) {
    const Area area = pixels_under(path.bounds().grown(blur * blur_reach));
    stamp(blurred_shape(path, area, blur), {area.x0, area.y0}, colour);
}

void Canvas::haze_inside(const Path& path, Colour colour, double blur, double depth) {
    // The extra `depth` makes room for the shape's move downwards, so that the mask still covers
    // the whole hole.
    const Area area = pixels_under(path.bounds().grown(blur * blur_reach + depth));
    Mask mask = blurred_shape(path.moved(depth / 3, depth), area, blur);
    for (std::uint8_t& coverage : mask.coverage) {
        // Turns the moved shape inside out: 255 becomes 0 and 55 becomes 200. Coverage is then
        // full outside it, and within the clip that leaves a soft strip along the upper and left
        // rim.
        coverage = ~coverage;
    }
    const Clip clip(cairo_.get(), path);
    stamp(mask, {area.x0, area.y0}, colour);
}

void Canvas::text(std::string_view text, Point anchor, const Type& type, Colour colour, Align align) {
    const double share_before = align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
    const Letters line = set_text(type, text);
    // The mask lands on whole pixels, or its letters would be smeared by resampling.
    stamp(line.mask, {nearest(anchor.x - share_before * line.mask.width), nearest(anchor.y) - line.top},
          colour);
}

void Canvas::upright_text(std::string_view text, Point anchor, const Type& type, Colour colour) {
    cairo_save(cairo_.get());
    // Moving before turning keeps the anchor in unturned coordinates. After the turn x runs up the
    // picture, and the text is centred on the new origin.
    cairo_translate(cairo_.get(), nearest(anchor.x), nearest(anchor.y));
    cairo_rotate(cairo_.get(), -std::numbers::pi / 2);
    this->text(text, {0, 0}, type, colour);
    cairo_restore(cairo_.get());
}

Colour Canvas::pixel(int column, int row) const {
    cairo_surface_t* surface = cairo_get_target(cairo_.get());
    // Drawing that cairo still holds back has to reach the memory before it is read.
    cairo_surface_flush(surface);
    std::uint32_t word = 0;
    std::memcpy(&word, row_of(surface, row) + column * sizeof word, sizeof word);
    const double alpha = from_byte(word >> 24);
    // Undoes the multiplication by alpha: 0x80800000 gives a red of 1 at alpha 0.502. Clear pixels
    // hold no colour to recover and would divide by zero.
    return alpha == 0 ? Colour{} : rgb(word).lit_by(1 / alpha).faded(alpha);
}

void Canvas::write_png(const std::string& file) const {
    if (cairo_surface_write_to_png(cairo_get_target(cairo_.get()), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Cannot write " + file);
    }
}

void Canvas::set_paint(Paint paint, Box bounds) {
    // The gradient runs from the top to the bottom of `bounds`, so a paint stretches with its
    // shape. The context takes its own reference to the pattern, which may go at the end of this
    // method.
    const Pattern pattern(cairo_pattern_create_linear(0, bounds.y0, 0, bounds.y1), cairo_pattern_destroy);
    const auto add_stop = [&](double offset, Colour colour) {
        cairo_pattern_add_color_stop_rgba(pattern.get(), offset, colour.red, colour.green, colour.blue,
                                          colour.alpha);
    };
    add_stop(0, paint.top);
    add_stop(1, paint.bottom);
    cairo_set_source(cairo_.get(), pattern.get());
}

void Canvas::stamp(const Mask& mask, Spot corner, Colour colour) {
    // An empty mask has no first element to point at below.
    if (mask.coverage.empty()) {
        return;
    }
    const Surface image = make_surface(CAIRO_FORMAT_A8, mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y) {
        // Goes row by row, as the mask is packed while the surface may be padded.
        std::copy_n(&mask.coverage[y * mask.width], mask.width, row_of(image.get(), y));
    }
    cairo_surface_mark_dirty(image.get());
    cairo_set_source_rgba(cairo_.get(), colour.red, colour.green, colour.blue, colour.alpha);
    cairo_mask_surface(cairo_.get(), image.get(), corner.x, corner.y);
}

} // namespace artwork
