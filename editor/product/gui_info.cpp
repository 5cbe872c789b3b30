#include "editor/product/gui_info.h"

void GuiInfo::layout() {
    const skins::Skin::Info& skin = get_skin().info;
    add(setup_button_, skin.setup_button);
    add(line_, skin.line);
}
