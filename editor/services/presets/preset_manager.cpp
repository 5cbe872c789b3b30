/*
 * Sets up the preset memories and wires their controls, listeners, hub and load strategy together.
 * init() prepares the strategy, fills the memories with the current sound, attaches the listeners
 * and then loads the built-in bank over that, if there is one. The two longer variants build on it
 * and add the name box and the selector. The load and save listeners work on the same bank and
 * file selector as the manager itself.
 */
#include "editor/services/presets/preset_manager.h"

#include "editor/services/dialogs.h"
#include "foundation/path.h"
#include "foundation/system.h"
#include "framework/gui_interface.h"
#include "framework/presets/bank_container.h"
#include "gui_toolkit/controls/text_box.h"

#include <algorithm>

namespace mppi {
namespace {

constexpr double initial_fade_time = 1;
/// Above that of any other writer.
constexpr int initial_tag = 255;

} // namespace

// The bank, the hub and the listeners get the same size, so one memory number is valid in all
// three.
PresetManager::PresetManager(int nbr_mem) : bank_(nbr_mem), refs_(nbr_mem), number_listeners_(nbr_mem) {
    add_file_type(bank_files_, "Quarvel plug-in preset bank", "pbk");
}

int PresetManager::init(GuiInterface& editor, ProgStLdInterface* stld, const PresetControls& controls,
                        const char* bank_resource) {
    // The 0 counts as success for init_with_name_box(), which then attaches its box even on a
    // repeated call.
    if (initialised_) {
        return 0;
    }
    editor_ = &editor;
    load_listener_.set_host(editor.get_host());

    ProgStLdInterface& strategy = stld != nullptr ? *stld : default_stld_;
    strategy.set_bank(&bank_);
    strategy.set_host(editor.get_host());
    strategy.set_dsp(editor.get_dsp());
    refs_.set_stld(strategy);

    // Captured once the strategy has its bank, host and DSP. Every memory gets this sound, so
    // those that a shorter built-in bank does not reach still hold a program: with 8 memories and
    // 5 programs, memories 5 to 7 keep it.
    const ProgramSlot sound = strategy.capture_current();
    for (int memory = 0; memory < get_nbr_mem(); ++memory) {
        bank_.set_program(memory, sound);
    }

    attach_listeners(controls);
    // The pot holds a position and not a time, hence the conversion. Its listener is attached by
    // now.
    controls.fade_pot.set_value_from_outside(PresetTimeFaderListener::conv_time_to_pos(initial_fade_time),
                                             initial_tag);
    // Set before the built-in bank is loaded, so a failure there still counts as initialised, and
    // another init() does not try again until deinit() has run.
    initialised_ = true;
    return bank_resource != nullptr ? load_built_in_bank(bank_resource) : 0;
}

int PresetManager::init_with_name_box(GuiInterface& editor, ProgStLdInterface* stld,
                                      const PresetControls& controls, const char* bank_resource,
                                      pengui::TextBox& name_box) {
    const int result = init(editor, stld, controls, bank_resource);
    // After an error such as missing_resource the memories work, but the name box stays
    // unattached.
    if (result == 0) {
        name_box.set_listener(&name_listener_);
        name_listener_.set_ref(&refs_);
        for (PresetNumberListener& listener : number_listeners_) {
            listener.set_name_box(&name_box);
        }
    }
    return result;
}

int PresetManager::init_with_selector(GuiInterface& editor, ProgStLdInterface* stld,
                                      const PresetControls& controls, const char* bank_resource,
                                      pengui::TextBox& name_box, pengui::ControlInterface& selector_button) {
    const int result = init_with_name_box(editor, stld, controls, bank_resource, name_box);
    if (result == 0) {
        selector_button.set_listener(&selector_listener_);
        selector_listener_.set_name_box(&name_box);
        refs_.set_selector(selector_listener_);
    }
    return result;
}

// Fades are stopped and not finished, so the sound stays where they have brought it. A later
// init() runs in full and overwrites the memories.
void PresetManager::deinit() {
    refs_.stop_all_fades();
    initialised_ = false;
}

void PresetManager::apply_bank(const BankManager& bank) {
    // The smaller count keeps both banks in range; surplus programs are ignored and surplus
    // memories stay as they are. The host gets the whole bank in either case, so init() must have
    // set the editor.
    const int count = std::min(bank.get_nbr_programs(), get_nbr_mem());
    for (int memory = 0; memory < count; ++memory) {
        bank_.set_program(memory, bank.use_program(memory));
    }
    editor_->get_host()->send_bank(bank_);
}

void PresetManager::set_bank_dir(const std::string& folder) {
    // Only the folder changes, and the file name is kept. A backslash is added here, so `folder`
    // comes without one at its end.
    bank_files_.set_path(folder + '\\' + sys::get_file_name(bank_files_.get_path()));
}

void PresetManager::set_time_width(int width, bool left_align) {
    time_display_listener_.set_width(width);
    time_display_listener_.set_left_align(left_align);
}

void PresetManager::attach_listeners(const PresetControls& controls) {
    controls.mode.set_listener(&mem_listener_);
    controls.fade_box.set_listener(&time_display_listener_);
    controls.fade_pot.set_listener(&time_fader_listener_);
    controls.load_button.set_listener(&load_listener_);
    controls.save_button.set_listener(&save_listener_);

    refs_.set_mem_listener(mem_listener_);
    refs_.set_time_display(time_display_listener_);
    refs_.set_time_fader(time_fader_listener_);
    refs_.set_load_listener(load_listener_);
    refs_.set_save_listener(save_listener_);

    for (int memory = 0; memory < get_nbr_mem(); ++memory) {
        PresetNumberListener& listener = number_listeners_[memory];
        listener.set_number(memory);
        // at() throws std::out_of_range if there are fewer buttons than memories.
        controls.memory_buttons.at(memory)->set_listener(&listener);
        refs_.set_number_listener(memory, listener);
    }
}

int PresetManager::load_built_in_bank(const char* resource) {
    const auto bytes = sys::get_resource(bank_resource_type, resource);
    if (bytes.empty()) {
        return missing_resource;
    }
    // Read into a bank of its own, so that a failed read leaves the memories untouched.
    BankManager built_in;
    const BankError error = read_bank_mem(bytes, built_in);
    if (error == BankError::none) {
        apply_bank(built_in);
    }
    return static_cast<int>(error);
}

} // namespace mppi
