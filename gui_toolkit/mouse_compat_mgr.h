#pragma once

#include <optional>

namespace pengui {

/// How drags use the mouse. The numbers are what the registry holds.
enum class MouseCompat {
    enhanced = 0,   ///< the cursor is hidden and held in place, so a drag never runs out of screen
    compatible = 1, ///< the cursor is left alone, for tablets and remote desktops
};

/// The user's choice of MouseCompat, shared by all instances. Nothing here fails: what cannot be read counts
/// as enhanced, and what cannot be written still holds for this process. GUI thread only.
class MouseCompatMgr {
public:
    static MouseCompatMgr& get_instance();

    /// Reads the registry only the first time.
    MouseCompat get_mouse_compat();
    /// Reads it in any case, since another process may have changed it.
    MouseCompat reload_mouse_compat();
    void set_mouse_compat(MouseCompat mode);

private:
    MouseCompat load();

    std::optional<MouseCompat> mode_;
};

} // namespace pengui
