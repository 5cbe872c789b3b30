#include "gui_toolkit/menu.h"

#include <utility>

namespace pengui {

int Menu::show(const MenuRequest& request) {
    if (state_ != State::idle) {
        return request_refused;
    }
    const WatchPtr alive(this);
    state_ = State::up;
    Outcome outcome;
    try {
        outcome = do_show(request);
    } catch (...) {
        outcome.result = request_refused;
    }
    if (!alive || std::exchange(state_, State::idle) == State::stopped) {
        return outcome.result;
    }
    const MenuItem* const item = find_item(request.root, outcome.chosen_id);
    if (item != nullptr && item->get_listener() != nullptr) {
        item->get_listener()->notify_selection();
    }
    return outcome.result;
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
