#pragma once

#include "framework/param_priority.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mppi {

/// What the plug-in needs to know of a fade of the editor from one step to the next. Editor's thread.
struct ProgramFade {
    /// HostGuiInterface::begin_fade() counts the program changes before it claims the parameters. A program
    /// change from the host ends the fade where it is.
    std::uint32_t since = 0;
    /// By the DSP's parameter index: the stamp of the fade's last write of a parameter that it still moves.
    /// A parameter that another writer writes after the fade's own write leaves the fade for good, so that
    /// the fade does not take it back from the user's hand.
    std::vector<std::optional<ParamPriority::Stamp>> stamps;
};

} // namespace mppi
