/*
 * Pops up a menu of the memories when the button is pressed, and stores or recalls the one that is
 * picked. The menu is rebuilt before each request, so that its title, names and check mark follow
 * the current state. A picked line calls its own small listener, which hands the memory's index
 * back to the selector.
 */
#include "editor/services/presets/preset_selector_listener.h"

#include "editor/services/presets/preset_listener_refs.h"
#include "editor/services/presets/preset_memory_listeners.h"
#include "gui_toolkit/controls/control_interface.h"

#include <string>

namespace mppi {
namespace {

const char* get_title(PresetMode mode) {
    switch (mode) {
    case PresetMode::load:
        return "Load preset";
    case PresetMode::store:
        return "Store preset";
    }
    return "!!! Run-time error !!! Unknown preset mode";
}

// Pads a one-digit number with a blank so that the names line up: 7 and "Pad" give " 7 - Pad", 12
// gives "12 - Pad".
std::string build_line(int number, const char* name) {
    return (number < 10 ? " " : "") + std::to_string(number) + " - " + name;
}

} // namespace

void PresetSelectorMenuListener::set_program(int memory, PresetSelectorListener& selector) {
    program_ = memory;
    selector_ = &selector;
}

int PresetSelectorMenuListener::do_notify_selection() {
    selector_->select_program(program_);
    return 0;
}

void PresetSelectorListener::notify(pengui::NotifyCode code, const pengui::MouseClick* /*click*/) {
    if (code == pengui::NotifyCode::button_pressed) {
        show_menu();
    }
}

int PresetSelectorListener::show_menu() {
    get_control()->process(pengui::MenuStop());
    build_menu();
    return get_control()->process(pengui::MenuRequest(menu_));
}

void PresetSelectorListener::build_menu() {
    const PresetListenerRefBase& hub = *get_ref();
    menu_.clear();
    title_.set_name(get_title(hub.get_mem_listener()->get_mode()));
    menu_.push_back(title_);

    // Sized before the loop, because each item gets the address of its line's listener. Growing
    // the vector while it is filled could move the lines and leave those pointers dangling.
    lines_.resize(hub.get_nbr_mem());
    for (int memory = 0; memory < hub.get_nbr_mem(); ++memory) {
        Line& line = lines_[memory];
        line.listener.set_program(memory, *this);
        line.item.set_name(build_line(memory + 1, use_memory(memory).get_name()));
        line.item.set_listener(&line.listener);
        line.item.set_checked(memory == hub.get_current());
        menu_.push_back(line.item);
    }
}

void PresetSelectorListener::select_program(int memory) {
    select(memory);
    show_name(memory);
}

} // namespace mppi
