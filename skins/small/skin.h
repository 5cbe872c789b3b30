#pragma once

#include "editor/product/skin.h"

namespace skins::small {

/// A low rack unit.
extern const Skin skin;

} // namespace skins::small
