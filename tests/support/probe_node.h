#pragma once

#include "gui_toolkit/core/sp_tree_node.h"
#include "gui_toolkit/menu_nodes.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace test {

using Lines = std::vector<std::string>;

/// Either root of a window. It writes down what it is sent, and does what the test says in return.
class ProbeNode : public pengui::BackgroundNodeInterface, public pengui::CtrlGroupNodeInterface {
public:
    /// Gets every down message; it may destroy the node.
    std::function<void(const pengui::MessageDown&)> react;

    /// A line for each message since the last call, those of drawing left out.
    Lines take() { return std::exchange(lines_, {}); }

    /// Returns the timer's id.
    int set_timer(float period) {
        const pengui::SetTimer request(*this, period);
        process(request);
        return request.id;
    }

    static std::string describe(const pengui::MessageDown& message) {
        using namespace pengui;
        using std::to_string;
        const std::string at = to_string(message.area.x0) + "," + to_string(message.area.y0);
        if (const auto* click = message.as<MouseClick>()) {
            return "click " + at + " buttons " + to_string(click->buttons) + " keys " +
                   to_string(click->modifiers) + " double " + to_string(click->double_click);
        }
        if (const auto* wheel = message.as<MouseWheelMove>()) {
            return "wheel " + at + " by " + to_string(wheel->dy) + " keys " + to_string(wheel->modifiers);
        }
        if (const auto* edit = message.as<TextInputFinished>()) {
            return (edit->accepted ? "accepted " : "rejected ") + edit->text;
        }
        if (const auto* show = message.as<ShowObject>()) {
            return show->visible ? "show" : "hide";
        }
        if (const auto* notify = message.as<Notify>()) {
            return "timer " + to_string(notify->timer_id);
        }
        if (message.as<MouseMove>() != nullptr) {
            return "move " + at;
        }
        if (message.as<MouseCaptureLost>() != nullptr) {
            return "lost";
        }
        return message.as<Disconnecting>() != nullptr ? "disconnect" : "other";
    }

private:
    int process_down(const pengui::MessageDown& message) override {
        if (message.as<pengui::GraphicMessage>() == nullptr) {
            lines_.push_back(describe(message));
        }
        if (const auto reaction = react) {
            reaction(message);
        }
        return 0;
    }

    Lines lines_;
};

/// A menu item that counts how often it was chosen.
class CountingItem : public pengui::MenuItem, private pengui::MenuListenerInterface {
public:
    explicit CountingItem(std::string_view name) : MenuItem(name) { set_listener(this); }

    int times_chosen = 0;

private:
    int do_notify_selection() override { return ++times_chosen; }
};

} // namespace test
