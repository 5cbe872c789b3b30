#pragma once

#include "editor/services/presets/preset_selection_listener_base.h"
#include "gui_toolkit/menu_nodes.h"

#include <vector>

namespace mppi {

class PresetSelectorListener;

/// Listens to one memory's line in the pop-up.
class PresetSelectorMenuListener : public pengui::MenuListenerInterface {
public:
    void set_program(int memory, PresetSelectorListener& selector);

protected:
    int do_notify_selection() override;

private:
    PresetSelectorListener* selector_ = nullptr;
    int program_ = -1;
};

/// Listens to a button that pops up the list of the memories.
class PresetSelectorListener : public PresetSelectionListenerBase {
public:
    void notify(pengui::NotifyCode code, const pengui::MouseClick* click) override;

    /// Modal; returns the window's answer.
    int show_menu();
    void build_menu();
    void select_program(int memory);

private:
    struct Line {
        pengui::MenuItem item;
        PresetSelectorMenuListener listener;
    };

    pengui::MenuList menu_;
    pengui::MenuDelimiter title_;
    std::vector<Line> lines_;
};

} // namespace mppi
