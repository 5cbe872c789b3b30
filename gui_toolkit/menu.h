#pragma once

#include "gui_toolkit/core/messages.h"
#include "gui_toolkit/menu_nodes.h"

#include <cstdint>

namespace pengui {

/// A window's way to show a MenuList. The window, and with it this object, may be closed or destroyed while
/// the menu is up; nothing is chosen then.
class Menu : public Watchable {
public:
    Menu() = default;
    virtual ~Menu() = default;

    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    /// Returns when the menu has closed and the chosen item's listener has run. Refused while one is up.
    int show(const MenuRequest& request);
    /// Closes the menu without a choice. Refused when none is up.
    int stop();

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

private:
    enum class State { idle, up, stopped };

    State state_ = State::idle;
};

} // namespace pengui
