#include "gui_toolkit/menu.h"

namespace pengui {

int Menu::show(const MenuRequest& request) {
    if (state_ != State::idle) {
        return request_refused;
    }
    const WatchPtr alive = watch_window();
    set_menu_list(&request.root);
    state_ = State::up;
    Outcome outcome;
    try {
        outcome = do_show(request);
    } catch (...) {
        outcome.result = request_refused;
    }
    if (!alive) {
        return outcome.result;
    }
    MenuListenerInterface* const listener = state_ == State::up ? find_listener(outcome.chosen_id) : nullptr;
    state_ = State::idle;
    set_menu_list(nullptr);
    if (listener != nullptr) {
        listener->notify_selection();
    }
    return outcome.result;
}

MenuListenerInterface* Menu::find_listener(std::uint32_t id) const {
    const MenuItem* const item = list_ != nullptr ? find_item(*list_, id) : nullptr;
    return item != nullptr ? item->get_listener() : nullptr;
}

int Menu::stop() {
    if (state_ != State::up) {
        return request_refused;
    }
    state_ = State::stopped;
    return do_stop();
}

MenuItem* Menu::find_item(const MenuList& list, std::uint32_t id) {
    for (int i = 0; i < list.get_node_count(); ++i) {
        MenuNodeInterface* const node = &list.get_node(i);
        const auto* const sub_list = dynamic_cast<const MenuList*>(node);
        MenuItem* const item = sub_list != nullptr ? find_item(*sub_list, id) : dynamic_cast<MenuItem*>(node);
        if (item != nullptr && item->get_id() == id) {
            return item;
        }
    }
    return nullptr;
}

} // namespace pengui
