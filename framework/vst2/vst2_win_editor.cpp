#include "framework/vst2/vst2_win_editor.h"

#include "framework/info_keys.h"
#include "gui_toolkit/make_window.h"

#include <cstdint>

namespace mppi {
namespace {

/// Until the editor has built its screen.
constexpr pengui::Point initial_window_size{100, 100};

} // namespace

Vst2WinEditor::Vst2WinEditor(GuiInterface& gui) : gui_(gui) {
    gui.set_window(pengui::make_window(initial_window_size));
}

vst2::ERect& Vst2WinEditor::getRect() {
    const bool resizable = gui_.get_host()->get_num_info(info_key::can_resize_window) != 0;
    const EditorSize size = resizable ? gui_.get_size_resizable() : gui_.get_size();
    rect_.bottom = static_cast<std::int16_t>(size.height);
    rect_.right = static_cast<std::int16_t>(size.width);
    return rect_;
}

bool Vst2WinEditor::open(void* parent) {
    const bool opened = gui_.open(parent) == 0;
    // A second open that fails leaves the first one showing.
    open_ = open_ || opened;
    return opened;
}

void Vst2WinEditor::close() {
    open_ = false;
    gui_.close();
}

void Vst2WinEditor::set_window_size(EditorSize size) {
    get_window()->set_size({size.width, size.height});
}

} // namespace mppi
