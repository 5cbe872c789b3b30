#pragma once

#include "gui_toolkit/apic_image.h"
#include "gui_toolkit/pic_data_interface.h"

#include <array>
#include <cstddef>

// The four picture formats. They differ in how a pixel is read, and the two with alpha in how it is blended.
namespace pengui {

/// What is drawn pixel for pixel.
template <apic::Format format>
class PicDataMixin : public PicDataInterface {
public:
    explicit PicDataMixin(const ApicImage& image) : PicDataInterface(image.size), image_(image) {}

    void draw(const Rect& view, RenderingBufferInterface& buffer, const Rect& frame) const override;
    void draw_mul(const Rect& view, RenderingBufferInterface& buffer, const Rect& frame) const override;
    void draw_add(const Rect& view, RenderingBufferInterface& buffer, const Rect& frame) const override;

    void mix(std::span<Pixel> output, const PicDataInterface& other, float position) const override;
    void accumulate(std::span<Sums> sums) const override;
    void read_pixels(std::span<Pixel> output) const override;

protected:
    struct Texel {
        Pixel colour;
        int alpha;
    };

    Texel read(Point point) const { return read(static_cast<std::size_t>(point.y) * get_size().x + point.x); }

private:
    static constexpr bool has_alpha = format == apic::alpha_8 || format == apic::alpha_24;

    Texel read(std::size_t index) const;
    std::size_t get_pixel_count() const { return static_cast<std::size_t>(get_size().x) * get_size().y; }
    /// Stores the colour, and the alpha if the format has one.
    static void store(Pixel& output, Texel texel);

    /// Calls `paint` with each visible run of the buffer and the index of the pixel that it starts with.
    template <class Paint>
    void for_each_run(const Rect& view, RenderingBufferInterface& buffer, const Rect& frame,
                      Paint paint) const;
    /// Each visible buffer pixel becomes what `rule` makes of it and of the picture's, unless that is clear.
    template <class Rule>
    void compose(const Rect& view, RenderingBufferInterface& buffer, const Rect& frame, Rule rule) const;

    ApicImage image_;
};

/// Adds what needs alpha: drawing between pixels, faded and rotated.
template <apic::Format format>
class AlphaPicDataMixin final : public PicDataMixin<format> {
public:
    using PicDataMixin<format>::PicDataMixin;

    void draw_at(double x, double y, Point size, RenderingBufferInterface& buffer,
                 const Rect& frame) const override;
    void draw_at_opacity(double x, double y, Point size, RenderingBufferInterface& buffer, const Rect& frame,
                         float opacity) const override;
    void draw_rotated_opacity(double x, double y, float angle, RenderingBufferInterface& buffer,
                              const Rect& frame, float opacity) const override;

private:
    /// The shares of four neighbouring pixels, row by row, in 256ths.
    using Weights = std::array<int, 4>;

    void blend_neighbours(Pixel& target, Point top_left, const Weights& weights, const Rect& frame) const;
};

using PicData8 = PicDataMixin<apic::opaque_8>;
using PicData24 = PicDataMixin<apic::opaque_24>;
using AlphaPicData8 = AlphaPicDataMixin<apic::alpha_8>;
using AlphaPicData24 = AlphaPicDataMixin<apic::alpha_24>;

} // namespace pengui
