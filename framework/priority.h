#pragma once

#include <cstdint>

namespace mppi {

/// The rank of a parameter's writer. A writer keeps lower ranks out until it releases the parameter or has
/// left it alone for half a second. The editor's controls write with their value-change tag as rank, so any
/// value from 0 to 255 may occur.
enum class Priority : std::uint8_t {
    /// Nobody holds the parameter.
    none = 0,
    /// Gets through only when the parameter is free, which is also when its edit in the host ends.
    lowest = 1,
    /// A control of the editor that goes on moving after the user has let it go.
    glide = 50,
    host = 100,
    midi = 125,
    preset_fade = 140,
    program = 200,
    gesture = 200,
};

/// Who writes, where the priority alone does not decide.
enum class Writer : std::uint8_t {
    other,
    /// The user's hand on the editor's controls and value entry. Whatever its priority, the editor's own
    /// fade makes way for it, since it comes after the press that began the fade.
    user,
};

} // namespace mppi
