#pragma once

#include "gui_toolkit/core/window_interface.h"
#include "gui_toolkit/menu_nodes.h"

#include <cstdint>

namespace pengui {

/// A window's way to show a MenuList. The window, and with it this object, may be closed or destroyed while
/// the menu is up; nothing is chosen then.
class Menu {
public:
    explicit Menu(WindowInterface& window) { set_window(window); }
    virtual ~Menu() = default;

    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    /// Returns when the menu has closed and the chosen item's listener has run. Refused while one is up.
    int show(const MenuRequest& request);
    /// Closes the menu without a choice. Refused when none is up.
    int stop();

    void set_window(WindowInterface& window) { window_ = &window; }
    /// The list in which a chosen id is looked up. show() sets it for as long as the menu is up.
    void set_menu_list(MenuList* list) { list_ = list; }

    /// Searches the sub-menus too. Null when no item has the id.
    static MenuItem* find_item(const MenuList& list, std::uint32_t id);

protected:
    struct Outcome {
        int result = request_done;
        /// 0 when nothing was chosen.
        std::uint32_t chosen_id = 0;
    };

    /// Runs the menu's message loop.
    virtual Outcome do_show(const MenuRequest& request) = 0;
    /// Makes that loop end.
    virtual int do_stop() = 0;

    /// Turns null when the window, which owns this object, is destroyed.
    WatchPtr<WindowInterface> watch_window() const { return window_; }
    /// Null when the list has no such item, or the item no listener.
    MenuListenerInterface* find_listener(std::uint32_t id) const;

private:
    enum class State { idle, up, stopped };

    WatchPtr<WindowInterface> window_;
    MenuList* list_ = nullptr;
    State state_ = State::idle;
};

} // namespace pengui
