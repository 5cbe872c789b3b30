#pragma once

#include "skins/artwork/portfolio.h"

// The pictures that both skins have, at most in different sizes. Each takes the name of its first picture.
namespace artwork {

/// The drag markers and the automation marks.
void add_markers(Portfolio& portfolio);

/// A push button from rest to pressed; `skip` counts entries after `first`.
void add_button(Portfolio& portfolio, std::string_view first, int nbr_frames, Area key,
                std::string_view legend, const Type& type, int skip = 0);

/// Eight of them, numbered.
void add_memory_buttons(Portfolio& portfolio, std::string_view first, int nbr_frames, Area key,
                        const Type& type);

/// The ten lit keys of `key_size`, each in its own place, then the picture of all ten unlit.
void add_waveform_switch(Portfolio& portfolio, std::string_view first, Area box, Spot key_size);

/// The spin's down key, wheel and up key, each at rest and pressed, which together fill `column`.
void add_spin(Portfolio& portfolio, std::string_view first, Area column);

} // namespace artwork
