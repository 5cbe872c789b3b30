#pragma once

#include "editor/product/skin.h"

namespace skins::full {

/// An upright panel with large knobs.
extern const Skin skin;

} // namespace skins::full
