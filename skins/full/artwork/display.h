#pragma once

#include "skins/artwork/portfolio.h"

// The display that shows the active parameter.
namespace artwork::full {

/// Its window in the panel, with what it says until a control is touched.
void draw_display(Canvas& panel, Box window);

/// The card with a drawing and the name of each parameter but the tempo; it hides the panel's invitation.
void add_parameter_cards(Portfolio& portfolio);

} // namespace artwork::full
