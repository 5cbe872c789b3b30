/*
 * Ties the mix and amount controls to their parameters, then styles and places them.
 */
#include "editor/product/gui_effect.h"

#include "effect/param_index.h"

void GuiEffect::connect() {
    // Comes first because `bind` and `layout` dereference it.
    dry_wet_.control = Stylist::make_pot(get_skin().effect.dry_wet.look);
    bind(*dry_wet_.control, dry_wet_.manager, dry_wet_.listener, ParamIndex::dry_wet);
    bind(amount_, ParamIndex::amount);
}

void GuiEffect::layout() {
    const skins::Skin::Effect& skin = get_skin().effect;
    add(*dry_wet_.control, skin.dry_wet);
    add_knob(amount_.control, skin.amount);
}
