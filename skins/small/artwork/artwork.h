#pragma once

#include "skins/artwork/portfolio.h"

namespace artwork::small {

/// All pictures and fonts of the small skin.
Portfolio paint();

} // namespace artwork::small
