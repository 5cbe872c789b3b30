/*
 * Gives sections their common route to the owner: the skin, the binding of parameters and the
 * cells all come from it. `set_owner` must therefore come before any of these calls.
 */
#include "editor/product/gui_section.h"

#include "editor/product/veltrane_gui.h"

const skins::Skin& GuiSection::get_skin() const {
    return get_owner().get_skin();
}

Stylist GuiSection::get_stylist() const {
    // The stylist keeps a reference to the owner and must not outlive it.
    return Stylist(get_owner());
}

void GuiSection::bind(pengui::ControlInterface& control, mppi::NumParamMgrInterface& manager,
                      mppi::NumValListenerInterface& listener, int index) const {
    control.set_listener(&listener);
    get_owner().bind_param_control(manager, listener, index);
}

void GuiSection::add_knob(pengui::Knob& knob, const skins::Placement& placement) const {
    get_owner().setup_knob(knob);
    Stylist::place(knob, placement);
    add_to_cell(knob, placement);
}

void GuiSection::add_led(pengui::FlipFlop& led, const std::optional<skins::Placement>& placement) const {
    // Without a placement the LED is neither set up nor added, though a listener can still set its
    // value.
    if (placement) {
        get_owner().setup_led(led);
        Stylist::place(led, *placement);
        add_to_cell(led, *placement);
    }
}

void GuiSection::add_to_cell(pengui::ControlInterface& control, const skins::Placement& placement) const {
    get_owner().get_item(placement.cell).add(control);
}
