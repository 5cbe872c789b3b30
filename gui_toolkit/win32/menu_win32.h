#pragma once

#include "gui_toolkit/menu.h"
#include "gui_toolkit/win32/handles.h"
#include "gui_toolkit/window_mixin.h"

namespace pengui {

/// A Windows popup menu. It is built for each showing, along with a window to own it.
class MenuWin32 final : public Menu {
public:
    static constexpr const char* class_name = "QuarvelAudioPluginMenu";

    explicit MenuWin32(WindowMixin& window) : Menu(window), window_(window) {}

    void set_parent_window(HWND parent) { parent_ = parent; }

private:
    Outcome do_show(const MenuRequest& request) override;
    int do_stop() override;

    static LRESULT CALLBACK owner_procedure(HWND owner, UINT message, WPARAM wparam, LPARAM lparam);
    void remove_owner();

    WindowMixin& window_;
    HWND parent_ = nullptr;
    WindowClass owner_class_{class_name};
    UniqueWindow owner_;
};

} // namespace pengui
