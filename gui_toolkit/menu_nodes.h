#pragma once

#include "gui_toolkit/core/watch_ptr.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The content of a popup menu: a tree that its builder owns, and that is read anew each time it is shown.
namespace pengui {

class MenuItem;

/// What a chosen item calls, after the menu has closed.
class MenuListenerInterface : public Watchable {
public:
    virtual ~MenuListenerInterface() = default;

    int notify_selection() { return do_notify_selection(); }

    void set_item(MenuItem* item) { item_ = item; }
    MenuItem* get_item() const { return item_; }

protected:
    virtual int do_notify_selection() = 0;

private:
    MenuItem* item_ = nullptr;
};

class MenuNodeInterface {
public:
    virtual ~MenuNodeInterface() = default;

    void set_name(std::string_view name) { name_ = name; }
    const std::string& get_name() const { return name_; }

    void set_visible(bool visible) { visible_ = visible; }
    bool is_visible() const { return visible_; }

    /// The name as the system's menus want it, where a single "&" would mark an accelerator.
    virtual std::string get_label() const;

protected:
    explicit MenuNodeInterface(std::string_view name) : name_(name) {}

private:
    std::string name_;
    bool visible_ = true;
};

/// An entry that can be chosen. Its id is its own: a copy gets a new one, and assignment keeps it.
class MenuItem : public MenuNodeInterface {
public:
    /// Counts from 1, across all menus.
    class MenuIdGenerator {
    public:
        static std::uint32_t next() { return ++last_; }

    private:
        static inline std::atomic<std::uint32_t> last_{0};
    };

    MenuItem() : MenuItem({}, false, false) {}
    explicit MenuItem(std::string_view name, bool disabled = false, bool checked = false)
        : MenuNodeInterface(name), disabled_(disabled), checked_(checked) {}

    std::uint32_t get_id() const { return id_.value; }

    void set_disabled(bool disabled) { disabled_ = disabled; }
    bool is_disabled() const { return disabled_; }

    void set_checked(bool checked) { checked_ = checked; }
    bool is_checked() const { return checked_; }

    /// The listener, which is not owned and may be null, is given this item.
    void set_listener(MenuListenerInterface* listener);
    MenuListenerInterface* get_listener() const { return listener_; }

    std::string get_label() const override;

private:
    struct UniqueId {
        UniqueId() = default;
        UniqueId(const UniqueId& /*other*/) {}
        UniqueId& operator=(const UniqueId& /*other*/) { return *this; }

        std::uint32_t value = MenuIdGenerator::next();
    };

    UniqueId id_;
    MenuListenerInterface* listener_ = nullptr;
    bool disabled_;
    bool checked_;
};

/// A separator, or with a name a title line.
class MenuDelimiter : public MenuNodeInterface {
public:
    MenuDelimiter() : MenuNodeInterface({}) {}
    explicit MenuDelimiter(std::string_view name) : MenuNodeInterface(name) {}

    /// Empty for a separator.
    std::string get_label() const override;
};

/// A menu or a sub-menu. It does not own its nodes. The operations that change it return the new count.
class MenuList : public MenuNodeInterface {
public:
    MenuList() : MenuNodeInterface({}) {}
    explicit MenuList(std::string_view name) : MenuNodeInterface(name) {}

    int push_back(MenuNodeInterface& node) { return insert(node, get_node_count()); }
    int insert(MenuNodeInterface& node, int index);
    int erase(int index);
    /// Removes every occurrence.
    int remove(const MenuNodeInterface& node);
    void clear() { nodes_.clear(); }

    MenuNodeInterface& get_node(int index) const { return *nodes_[index]; }
    int get_node_count() const { return static_cast<int>(nodes_.size()); }

    void set_checked(bool checked) { checked_ = checked; }
    bool is_checked() const { return checked_; }

private:
    std::vector<MenuNodeInterface*> nodes_;
    bool checked_ = false;
};

} // namespace pengui
