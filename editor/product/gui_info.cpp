/*
 * Places the setup button and the notice line, and separately hands the button to the setup
 * manager.
 */
#include "editor/product/gui_info.h"

#include "editor/product/veltrane_gui.h"

void GuiInfo::layout() {
    const skins::Skin::Info& skin = get_skin().info;
    add(setup_button_, skin.setup_button);
    add(line_, skin.line);
}

void GuiInfo::attach_setup_mgr() {
    setup_mgr_.attach(get_owner(), get_owner().get_meta_controls(), setup_button_, &web_jump_);
}
