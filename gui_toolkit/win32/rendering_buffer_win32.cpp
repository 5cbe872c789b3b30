#include "gui_toolkit/win32/rendering_buffer_win32.h"

namespace pengui {

bool RenderingBufferWin32::attach_window(HWND window) {
    const Point size = get_size();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.x;
    // Negative for rows from the top.
    info.bmiHeader.biHeight = -size.y;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    void* bits = nullptr;
    HDC context = GetDC(window);
    section_.reset(CreateDIBSection(context, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ReleaseDC(window, context);
    pixels_ = {static_cast<Pixel*>(bits), section_ ? static_cast<std::size_t>(size.x) * size.y : 0};
    return section_ != nullptr;
}

void RenderingBufferWin32::blit(Point destination, Point size) {
    HDC source = CreateCompatibleDC(target_);
    HGDIOBJ previous = SelectObject(source, section_.get());
    BitBlt(target_, destination.x, destination.y, size.x, size.y, source, 0, 0, SRCCOPY);
    // Windows may put the copy off, and the next tile is about to overwrite the pixels.
    GdiFlush();
    SelectObject(source, previous);
    DeleteDC(source);
}

} // namespace pengui
