/*
 * Styles boxes that belong to others from the skin's edit section, and makes the value box the
 * editable one.
 */
#include "editor/product/gui_edit.h"

#include "editor/product/veltrane_gui.h"
#include "effect/param_index.h"

void GuiEdit::style_entry_box(pengui::TextBox& box) const {
    get_stylist().style(box, get_skin().edit.value_box);
    box.set_editable(true);
}

void GuiEdit::style_unit_box(pengui::TextBox& box) const {
    get_stylist().style(box, get_skin().edit.unit_box);
}

void GuiEdit::style_title_box(pengui::TextBox& box, int index) const {
    constexpr int first_with_picture = ParamIndex::tempo + 1;
    const skins::Skin::Edit& skin = get_skin().edit;
    get_stylist().style(box, skin.name_box);
    // The tempo and anything before it get no picture; the parameter right after the tempo takes
    // offset 0, the next one 1.
    if (skin.name_pictures != nullptr && index >= first_with_picture) {
        box.set_background_picture(get_owner().use_picture(skin.name_pictures, index - first_with_picture));
    }
}
