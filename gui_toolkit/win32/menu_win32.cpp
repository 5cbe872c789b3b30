/*
 * Builds a popup from a tree of nodes, shows it at the cursor and returns the id of the chosen
 * item. build_popup() and append_node() call each other to descend into lists. The menu needs a
 * window to own it, so do_show() creates one before it tracks the popup and removes it afterwards,
 * unless the plug-in's window was destroyed meanwhile.
 */
#include "gui_toolkit/win32/menu_win32.h"

#include "gui_toolkit/win32/modal_scope.h"

namespace pengui {
namespace {

constexpr Point owner_size{200, 200};

UniqueMenu build_popup(const MenuList& list);

// A list becomes a submenu and an item becomes a command with its id. A node of another kind
// becomes a separator if its label is empty, and greyed text otherwise.
void append_node(HMENU popup, const MenuNodeInterface& node) {
    const std::string label = node.get_label();
    if (const auto* list = dynamic_cast<const MenuList*>(&node)) {
        // If the append fails, this still owns the submenu and destroys it.
        UniqueMenu sub_menu = build_popup(*list);
        const UINT flags = MF_POPUP | (list->is_checked() ? MF_CHECKED : 0);
        if (AppendMenuA(popup, flags, reinterpret_cast<UINT_PTR>(sub_menu.get()), label.c_str())) {
            // It is destroyed with the menu that holds it.
            static_cast<void>(sub_menu.release());
        }
    } else if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        const UINT flags = (item->is_disabled() ? MFS_DISABLED : 0) | (item->is_checked() ? MF_CHECKED : 0);
        AppendMenuA(popup, flags, item->get_id(), label.c_str());
    } else {
        AppendMenuA(popup, label.empty() ? MF_SEPARATOR : MF_DISABLED | MF_GRAYED, 0, label.c_str());
    }
}

UniqueMenu build_popup(const MenuList& list) {
    UniqueMenu popup(CreatePopupMenu());
    for (int i = 0; popup && i < list.get_node_count(); ++i) {
        if (list.get_node(i).is_visible()) {
            append_node(popup.get(), list.get_node(i));
        }
    }
    return popup;
}

} // namespace

Menu::Outcome MenuWin32::do_show(const MenuRequest& request) {
    POINT cursor{};
    GetCursorPos(&cursor);
    const Point position = Point{cursor.x, cursor.y} + request.offset;
    const UniqueMenu popup = build_popup(request.root);

    if (popup && owner_class_.acquire(CS_VREDRAW | CS_HREDRAW, owner_procedure)) {
        owner_ =
            create_child(parent_, class_name, "ze menu", WS_VISIBLE, Rect::at(position, owner_size), this);
    }
    if (!owner_) {
        // The class may have been acquired although the window failed, so its share is given back
        // here.
        remove_owner();
        return {request_refused};
    }

    // The menu's message loop may destroy the window and this object with it, so members are used
    // again only if the window is still there.
    const WatchPtr alive = watch_window();
    const ModalScope modal;
    const int chosen =
        TrackPopupMenu(popup.get(), TPM_RETURNCMD, position.x, position.y, 0, owner_.get(), nullptr);
    if (alive) {
        remove_owner();
    }
    // Closing the menu without a choice gives 0, and the request still counts as done.
    return {request_done, static_cast<std::uint32_t>(chosen)};
}

int MenuWin32::do_stop() {
    const bool ended = EndMenu();
    remove_owner();
    return ended ? request_done : request_refused;
}

void MenuWin32::remove_owner() {
    // The window goes before the class, which cannot be unregistered while it has windows.
    owner_.reset();
    owner_class_.release();
}

LRESULT CALLBACK MenuWin32::owner_procedure(HWND owner, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* const menu = get_linked<MenuWin32>(owner);
    if (menu == nullptr || message != WM_COMMAND) {
        return DefWindowProcA(owner, message, wparam, lparam);
    }
    LRESULT result = 0;
    menu->window_.run_guarded([&] {
        if (MenuListenerInterface* const listener = menu->find_listener(LOWORD(wparam))) {
            result = listener->notify_selection();
        }
    });
    return result;
}

} // namespace pengui
