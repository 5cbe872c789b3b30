#pragma once

#include "framework/host_interface.h"
#include "framework/program_fade.h"

#include <string>
#include <string_view>

namespace mppi {

class ProgramSlot;

/// The host as the editor sees it.
class HostGuiInterface : public HostInterface {
public:
    /// Called by the editor's init().
    virtual void init() = 0;

    /// See info_keys.h.
    virtual std::string get_str_info(std::string_view key) const = 0;

    /// In pixels. Returns 0, or -1 when the host refuses.
    virtual int resize_window(int width, int height) = 0;

    /// Begins a fade of `priority`, which is the user's latest act: it holds every parameter from now on,
    /// whoever wrote it before, until end_fade(). Editor's thread.
    virtual ProgramFade begin_fade(Priority priority) = 0;
    /// A step of `fade`: loads the name of `program`, and those of its values that the fade still moves, and
    /// tells the host of them; `priority` goes on holding them. Loads nothing, lets go as end_fade() does,
    /// and returns false, once a program change has ended the fade.
    virtual bool apply_fade_step(const ProgramSlot& program, Priority priority, ProgramFade& fade) = 0;
    /// Lets go of the parameters that the fade still holds, as a control does when it is let go, so that the
    /// host's next write is taken at once. However a fade ends, this has to follow; it may come twice.
    virtual void end_fade(ProgramFade& fade) = 0;
};

} // namespace mppi
