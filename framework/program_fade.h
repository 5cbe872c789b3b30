#pragma once

#include <cstdint>
#include <vector>

namespace mppi {

/// What the plug-in needs to know of a fade of the editor from one step to the next. Editor's thread.
struct ProgramFade {
    /// HostGuiInterface::get_program_changes() just before the fade began. A program change from the host
    /// ends the fade where it is.
    std::uint32_t since = 0;
    /// By the DSP's parameter index. A parameter that a higher writer holds at a step leaves the fade for
    /// good, so that the fade does not take it back from the user's hand once the user lets go.
    std::vector<bool> moving;
};

} // namespace mppi
