#pragma once

#include <cstdint>

namespace mppi {

/// What the plug-in needs to know of a fade of the editor from one step to the next. Editor's thread.
struct ProgramFade {
    /// HostGuiInterface::get_program_changes() just before the fade began. A program change from the host
    /// ends the fade where it is.
    std::uint32_t since = 0;
};

} // namespace mppi
