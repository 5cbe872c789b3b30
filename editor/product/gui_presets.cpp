#include "editor/product/gui_presets.h"

void GuiPresets::connect() {
    fade_time_ = Stylist::make_pot(get_skin().presets.fade_time.look);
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
