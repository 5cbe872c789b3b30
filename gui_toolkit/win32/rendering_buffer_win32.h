#pragma once

#include "gui_toolkit/core/rendering_buffer_interface.h"
#include "gui_toolkit/win32/handles.h"

namespace pengui {

/// A rendering buffer in a DIB section. It has no pixels until it is attached to a window.
class RenderingBufferWin32 final : public RenderingBufferInterface {
public:
    using RenderingBufferInterface::RenderingBufferInterface;

    /// False when Windows cannot make the section.
    bool attach_window(HWND window);
    /// Where blit() draws.
    void set_target_dc(HDC target) { target_ = target; }

    std::span<Pixel> get_pixels() override { return pixels_; }
    void blit(Point destination, Point size) override;

private:
    UniqueBitmap section_;
    std::span<Pixel> pixels_;
    HDC target_ = nullptr;
};

} // namespace pengui
