/*
 * Draws, cross-fades and sums pictures of four stored formats, with one template instance for
 * each. Whole-pixel drawing runs through for_each_run(), which clips to view, frame and buffer;
 * compose() adds a rule that makes the new buffer pixel from the old one and a texel. Drawing
 * between pixels or rotated goes the other way round: each buffer pixel is mapped back into the
 * picture, and blend_neighbours() weighs the four picture pixels around that spot. The frame must
 * lie inside the picture, because read() does not check its index.
 */
#include "gui_toolkit/pic_data.h"

#include "foundation/math/rounding.h"
#include "gui_toolkit/blend.h"
#include "gui_toolkit/rotation.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace pengui {
namespace {

using qrv::math::ceil_int;
using qrv::math::floor_int;
using qrv::math::round_int;

// blend_neighbours() relies on this being 256: its shift by 16 takes out 8 bits for the weight and
// 8 for the alpha.
constexpr int full_weight = 256;

/// Splits `whole` among four neighbours, given the shares of the right column, the lower row and the pixel in
/// both.
std::array<int, 4> split_weight(int whole, int right, int lower, int both) {
    // The four results add up to whole however the shares were rounded. With whole 256, right 128,
    // lower 64 and both 32 they are 96, 96, 32 and 32.
    return {whole - right - lower + both, right - both, lower - both, both};
}

Rect clip(const Rect& rect, const RenderingBufferInterface& buffer) {
    return rect.intersection(Rect::at({}, buffer.get_size()));
}

/// The buffer pixels that a rotated frame can reach, with a margin for its soft edge.
Rect get_rotated_bounds(const Rect& frame, double x, double y, float c, float s) {
    constexpr int limit = std::numeric_limits<int>::max();
    // Starts inside out, so that the first corner replaces all four limits.
    Rect bounds{limit, limit, -limit, -limit};
    for (const double dx : {frame.x0 - x, frame.x1 - x}) {
        for (const double dy : {frame.y0 - y, frame.y1 - y}) {
            // This is the inverse of the mapping in draw_rotated_opacity(), from picture offsets
            // to buffer pixels. The two must change together, or parts of the picture get cut off.
            const int u = floor_int(dx * c + dy * s);
            const int v = floor_int(dy * c - dx * s);
            bounds = {std::min(bounds.x0, u - 1), std::min(bounds.y0, v - 1), std::max(bounds.x1, u + 2),
                      std::max(bounds.y1, v + 2)};
        }
    }
    return bounds;
}

/// The effect of an operation, weakened by the picture's alpha.
Pixel fade(Pixel before, Pixel after, int alpha) {
    return alpha == blend::opaque ? after : blend::approach(before, after, alpha);
}

} // namespace

template <apic::Format format>
auto PicDataMixin<format>::read(std::size_t index) const -> Texel {
    const std::uint8_t* const bytes = image_.pixels + index * apic::bytes_per_pixel(format);
    // A palette format stores the index in its first byte, and the colour comes from the image's
    // palette.
    const Pixel colour =
        format.has_palette() ? image_.get_palette_entry(bytes[0]) : ApicImage::read_colour(bytes);
    // In both formats that have it, alpha is the last byte.
    return {colour, has_alpha ? bytes[apic::bytes_per_pixel(format) - 1] : blend::opaque};
}

template <apic::Format format>
void PicDataMixin<format>::store(Pixel& output, Texel texel) {
    // The whole pixel is assigned below, so an opaque format has to carry over the alpha that the
    // output already holds.
    texel.colour.a = has_alpha ? static_cast<std::uint8_t>(texel.alpha) : output.a;
    output = texel.colour;
}

template <apic::Format format>
template <class Paint>
void PicDataMixin<format>::for_each_run(const Rect& view, RenderingBufferInterface& buffer, const Rect& frame,
                                        Paint paint) const {
    const Point corner = view.top_left();
    // Clipping to the frame happens in picture coordinates, and subtracting the corner turns the
    // result into buffer coordinates. For a view that starts at x = 10 and a frame that starts at
    // x = 30, the run begins at buffer column 20, and the index uses picture column 10 + 20 = 30.
    const Rect target = clip(view.intersection(frame) - corner, buffer);
    if (target.is_empty()) {
        return;
    }
    for (int v = target.y0; v < target.y1; ++v) {
        paint(buffer.get_run({target.x0, v}, target.width()),
              static_cast<std::size_t>(corner.y + v) * get_size().x + (corner.x + target.x0));
    }
}

template <apic::Format format>
template <class Rule>
void PicDataMixin<format>::compose(const Rect& view, RenderingBufferInterface& buffer, const Rect& frame,
                                   Rule rule) const {
    for_each_run(view, buffer, frame, [this, rule](std::span<Pixel> run, std::size_t index) {
        for (Pixel& target : run) {
            const Texel texel = read(index++);
            // Clear pixels are skipped before the rule runs, so rules see only an alpha above 0.
            if (texel.alpha != 0) {
                target = rule(target, texel);
            }
        }
    });
}

template <apic::Format format>
void PicDataMixin<format>::draw(const Rect& view, RenderingBufferInterface& buffer, const Rect& frame) const {
    if constexpr (format == apic::opaque_24) {
        for_each_run(view, buffer, frame, [this](std::span<Pixel> run, std::size_t index) {
            // Copies whole pixels, the fourth byte included, which works only while this format is
            // stored in the layout of Pixel.
            std::memcpy(run.data(), image_.pixels + index * sizeof(Pixel), run.size_bytes());
        });
    } else {
        compose(view, buffer, frame, [](Pixel target, Texel texel) {
            if (texel.alpha == blend::opaque) {
                return texel.colour;
            }
            return format == apic::alpha_24 ? blend::weigh(target, texel.colour, texel.alpha)
                                            : blend::approach(target, texel.colour, texel.alpha);
        });
    }
}

template <apic::Format format>
void PicDataMixin<format>::draw_mul(const Rect& view, RenderingBufferInterface& buffer,
                                    const Rect& frame) const {
    compose(view, buffer, frame, [](Pixel target, Texel texel) {
        return fade(target, blend::multiply(target, texel.colour), texel.alpha);
    });
}

template <apic::Format format>
void PicDataMixin<format>::draw_add(const Rect& view, RenderingBufferInterface& buffer,
                                    const Rect& frame) const {
    compose(view, buffer, frame, [](Pixel target, Texel texel) {
        return fade(target, blend::add(target, texel.colour), texel.alpha);
    });
}

template <apic::Format format>
void PicDataMixin<format>::mix(std::span<Pixel> output, const PicDataInterface& other, float position) const {
    // The cast succeeds only for the same format, and the size test keeps partner->read(i) within
    // the other picture.
    const auto* const partner = dynamic_cast<const PicDataMixin*>(&other);
    if (partner == nullptr || other.get_size() != get_size()) {
        throw std::runtime_error("pengui::PicDataInterface::mix() : The pictures differ in format or size.");
    }
    // Nothing clamps the position, so it must lie between 0 and 1; the ends give exactly 0 and
    // blend::opaque.
    const int amount = floor_int(position * blend::opaque);
    for (std::size_t i = 0; i < get_pixel_count(); ++i) {
        const Texel from = read(i);
        const Texel to = partner->read(i);
        store(output[i], {blend::approach(from.colour, to.colour, amount),
                          blend::approach(from.alpha, to.alpha, amount)});
    }
}

template <apic::Format format>
void PicDataMixin<format>::accumulate(std::span<Sums> sums) const {
    for (std::size_t i = 0; i < get_pixel_count(); ++i) {
        const Texel texel = read(i);
        // The values are added to what the sums already hold, so several pictures can be summed
        // into one span that the caller has zeroed.
        sums[i].a += has_alpha ? texel.alpha : 0;
        sums[i].r += texel.colour.r;
        sums[i].g += texel.colour.g;
        sums[i].b += texel.colour.b;
    }
}

template <apic::Format format>
void PicDataMixin<format>::read_pixels(std::span<Pixel> output) const {
    for (std::size_t i = 0; i < get_pixel_count(); ++i) {
        store(output[i], read(i));
    }
}

template <apic::Format format>
void AlphaPicDataMixin<format>::blend_neighbours(Pixel& target, Point top_left, const Weights& weights,
                                                 const Rect& frame) const {
    int b = 0;
    int g = 0;
    int r = 0;
    for (int i = 0; i < 4; ++i) {
        const Point neighbour = top_left + Point{i % 2, i / 2};
        // A neighbour outside the frame adds nothing, which lets the edge fade into the buffer and
        // also keeps read() within the picture.
        if (weights[i] != 0 && frame.contains(neighbour)) {
            const auto texel = this->read(neighbour);
            // Each term is a difference from the target, so weights that add up to less than 256
            // leave the rest of the target in place. For weight 256, alpha 255 and a colour of 200
            // over 100, the sum is 100 * 65280, and the shift makes that 99. The target must not
            // change before all four terms are summed.
            const int weight = weights[i] * texel.alpha;
            b += (texel.colour.b - target.b) * weight;
            g += (texel.colour.g - target.g) * weight;
            r += (texel.colour.r - target.r) * weight;
        }
    }
    target.b += b >> 16;
    target.g += g >> 16;
    target.r += r >> 16;
}

template <apic::Format format>
void AlphaPicDataMixin<format>::draw_at(double x, double y, Point size, RenderingBufferInterface& buffer,
                                        const Rect& frame) const {
    draw_at_opacity(x, y, size, buffer, frame, 1);
}

template <apic::Format format>
void AlphaPicDataMixin<format>::draw_at_opacity(double x, double y, Point size,
                                                RenderingBufferInterface& buffer, const Rect& frame,
                                                float opacity) const {
    // The frame in buffer coordinates, rounded outwards so that partly covered edge pixels are
    // included. With frame.x0 = 0 and x = -2.5 it starts at column 2, which gets half of the
    // picture's first column.
    const Rect reach{floor_int(frame.x0 - x), floor_int(frame.y0 - y), ceil_int(frame.x1 - x),
                     ceil_int(frame.y1 - y)};
    const Rect target = clip(reach.intersection(Rect::at({}, size)), buffer);
    if (target.is_empty()) {
        return;
    }
    const Point corner{floor_int(x), floor_int(y)};
    const double fx = x - corner.x;
    const double fy = y - corner.y;
    const int whole = floor_int(opacity * full_weight);
    // The fractions are the same for every pixel, because the picture is only shifted, so one set
    // of weights serves the whole area.
    const Weights weights =
        split_weight(whole, floor_int(fx * whole), floor_int(fy * whole), floor_int(fx * fy * whole));

    for (int v = target.y0; v < target.y1; ++v) {
        Point source = corner + Point{target.x0, v};
        for (Pixel& pixel : buffer.get_run({target.x0, v}, target.width())) {
            blend_neighbours(pixel, source, weights, frame);
            ++source.x;
        }
    }
}

template <apic::Format format>
void AlphaPicDataMixin<format>::draw_rotated_opacity(double x, double y, float angle,
                                                     RenderingBufferInterface& buffer, const Rect& frame,
                                                     float opacity) const {
    // Turns a fraction into 0 to 255, never 256.
    constexpr double fraction_scale = 255.99;
    const auto [c, s] = Rotation(angle);
    const Rect target = clip(get_rotated_bounds(frame, x, y, c, s), buffer);
    if (target.is_empty()) {
        return;
    }
    const int whole = round_int(opacity * full_weight);

    for (int v = target.y0; v < target.y1; ++v) {
        double u = target.x0;
        for (Pixel& pixel : buffer.get_run({target.x0, v}, target.width())) {
            // Since v is an int, v * s would be a float product; widening s first keeps the
            // precision that the fractions below need.
            const double sample_x = x + u * c - v * double{s};
            const double sample_y = y + u * s + v * double{c};
            const Point source{floor_int(sample_x), floor_int(sample_y)};
            const int fx = floor_int((sample_x - source.x) * fraction_scale);
            const int fy = floor_int((sample_y - source.y) * fraction_scale);
            // The fractions differ from pixel to pixel here, so the weights are worked out each
            // time, in integers. At opacity 1 and both fractions 0.5, fx and fy are 127, the
            // shares are 127, 127 and 63, and the weights 65, 64, 64 and 63.
            blend_neighbours(pixel, source,
                             split_weight(whole, fx * whole >> 8, fy * whole >> 8, fx * fy * whole >> 16),
                             frame);
            ++u;
        }
    }
}

// The member bodies exist only in this file, so a format that other files use must be listed here
// or it will not link.
template class PicDataMixin<apic::opaque_8>;
template class PicDataMixin<apic::opaque_24>;
template class PicDataMixin<apic::alpha_8>;
template class PicDataMixin<apic::alpha_24>;
template class AlphaPicDataMixin<apic::alpha_8>;
template class AlphaPicDataMixin<apic::alpha_24>;

} // namespace pengui
