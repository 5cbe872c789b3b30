/*
 * Creates the fade control, hands all the preset controls to the preset manager, and later styles
 * and places them. `connect` has to run before `layout`, which dereferences the fade control.
 */
#include "editor/product/gui_presets.h"

#include "editor/product/veltrane_gui.h"
#include "framework/presets/bank_container.h"

void GuiPresets::connect() {
    // The kind of control is settled here, before the manager gets a reference to it; its look
    // follows in `layout`.
    fade_time_ = Stylist::make_pot(get_skin().presets.fade_time.look);

    mppi::PresetControls controls{.memory_buttons = {},
                                  .mode = mode_,
                                  .load_button = load_button_,
                                  .save_button = save_button_,
                                  .fade_pot = *fade_time_,
                                  .fade_box = fade_box_};
    // The pointers stay good as long as this object, since the buttons are members of it and it
    // cannot be copied.
    for (pengui::PushButton& button : memory_buttons_) {
        controls.memory_buttons.push_back(&button);
    }
    // The memories work without their built-in bank too, so its failure is not the editor's.
    manager_.init(get_owner(), &morph_, controls, mppi::editor_bank_resource);

    // With an empty path the manager's bank folder is left alone.
    if (const std::string folder = get_owner().get_host()->get_data_dir(); !folder.empty()) {
        manager_.set_bank_dir(folder);
    }
}

void GuiPresets::layout() {
    const skins::Skin::Presets& skin = get_skin().presets;
    for (std::size_t i = 0; i < memory_buttons_.size(); ++i) {
        add(memory_buttons_[i], skin.memory_buttons[i]);
    }
    add(load_button_, skin.load_button);
    add(save_button_, skin.save_button);
    add(mode_, skin.mode);
    add(*fade_time_, skin.fade_time);
    add(fade_box_, skin.fade_box);
    fade_box_.set_editable(true);
    fade_box_.set_edit_prompt("Preset Fade Time :");
}
