#include "gui_toolkit/menu_nodes.h"

namespace pengui {
namespace {

constexpr std::size_t max_item_length = 126;
constexpr std::size_t max_title_length = 122;
/// Dashes fill a title line up to this.
constexpr std::size_t title_line_length = 40;

} // namespace

std::string MenuNodeInterface::get_label() const {
    std::string label;
    for (const char character : name_) {
        label.append(character == '&' ? 2 : 1, character);
    }
    return label;
}

void MenuItem::set_listener(MenuListenerInterface* listener) {
    listener_ = listener;
    if (listener != nullptr) {
        listener->set_item(this);
    }
}

std::string MenuItem::get_label() const {
    return MenuNodeInterface::get_label().substr(0, max_item_length);
}

std::string MenuDelimiter::get_label() const {
    if (get_name().empty()) {
        return {};
    }
    std::string label = "--- ";
    label.append(MenuNodeInterface::get_label(), 0, max_title_length);
    if (label.size() < title_line_length) {
        label += ' ';
        label.resize(title_line_length, '-');
    }
    return label;
}

int MenuList::insert(MenuNodeInterface& node, int index) {
    nodes_.insert(nodes_.begin() + index, &node);
    return get_node_count();
}

int MenuList::erase(int index) {
    nodes_.erase(nodes_.begin() + index);
    return get_node_count();
}

int MenuList::remove(const MenuNodeInterface& node) {
    std::erase(nodes_, &node);
    return get_node_count();
}

} // namespace pengui
