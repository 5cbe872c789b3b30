#pragma once

#include "skins/artwork/portfolio.h"

namespace artwork::full {

/// All pictures and the font of the full skin.
Portfolio paint();

} // namespace artwork::full
