#pragma once

#include "gui_toolkit/core/rendering_buffer_interface.h"

#include <vector>

namespace test {

/// A rendering buffer without a window. It is exactly as large as it says, so the sanitizer sees an overrun.
class ArrayBuffer : public pengui::RenderingBufferInterface {
public:
    explicit ArrayBuffer(pengui::Point size, pengui::Pixel fill = {})
        : RenderingBufferInterface(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    std::span<pengui::Pixel> get_pixels() override { return pixels; }
    void blit(pengui::Point /*destination*/, pengui::Point /*size*/) override {}

    pengui::Pixel at(int x, int y) const { return pixels.at(y * get_size().x + x); }

    std::vector<pengui::Pixel> pixels;
};

} // namespace test
