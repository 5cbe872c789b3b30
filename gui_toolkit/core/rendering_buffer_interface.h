#pragma once

#include "gui_toolkit/core/geometry.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace pengui {

struct Pixel {
    std::uint8_t b;
    std::uint8_t g;
    std::uint8_t r;
    /// Opacity in a picture that has one; the screen ignores it.
    std::uint8_t a;

    /// From 0xAARRGGBB.
    static constexpr Pixel from_word(std::uint32_t word) {
        return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
    }

    friend constexpr bool operator==(Pixel, Pixel) = default;
};
static_assert(sizeof(Pixel) == 4);

/// The off-screen pixels in which a window draws one tile after the other.
class RenderingBufferInterface {
public:
    explicit RenderingBufferInterface(Point size) : size_(size) {}
    virtual ~RenderingBufferInterface() = default;

    RenderingBufferInterface(const RenderingBufferInterface&) = delete;
    RenderingBufferInterface& operator=(const RenderingBufferInterface&) = delete;

    Point get_size() const { return size_; }

    /// Rows from the top, without padding.
    virtual std::span<Pixel> get_pixels() = 0;
    /// Copies the buffer's top-left `size` pixels to `destination` in the window.
    virtual void blit(Point destination, Point size) = 0;

    /// `length` pixels of one row, which the caller has clipped to the buffer.
    std::span<Pixel> get_run(Point start, int length) {
        return get_pixels().subspan(static_cast<std::size_t>(start.y) * size_.x + start.x, length);
    }

private:
    Point size_;
};

} // namespace pengui
