#pragma once

#include "editor/product/placement.h"
#include "gui_toolkit/text_layout.h"

#include <optional>
#include <span>
#include <variant>

// The terms in which a skin says what its controls look like. Pictures go by their names in the skin's table,
// and one that is left null is not drawn. Times are in seconds.
namespace skins {

/// Pictures that follow one another in the table.
struct Frames {
    const char* first;
    int count;
    /// Which of the pictures each frame shows; when empty, each in its turn.
    std::span<const int> order = {};
    /// How many runs of `count` pictures lie between `first` and these.
    int skipped_runs = 0;
};

struct KnobLook {
    Frames frames;
    float frames_angle_start = 0;
    float frames_angle_span = 1;
    bool rotate_frames = false;
    const char* background = nullptr;
    const char* active = nullptr;
    const char* drag = nullptr;
    const char* pointer = nullptr;
    float pointer_radius = 0;
    bool rotate_pointer = false;
};

/// Horizontal.
struct FaderLook {
    const char* handle;
    int travel;
    const char* background = nullptr;
    const char* active = nullptr;
    const char* drag = nullptr;
};

/// For a control that may be of either kind.
using PotLook = std::variant<KnobLook, FaderLook>;

struct FlipFlopLook {
    Frames frames;
    double transition_time;
    const char* background = nullptr;
};

struct PushButtonLook {
    Frames frames;
    /// Nothing leaves it to the button.
    std::optional<double> animation_time = {};
};

struct SwitchLook {
    /// The first of the keys' pictures, and the position that each of them selects.
    const char* keys;
    std::span<const int> position_of_key;
    const char* background;
};

/// Each picture is followed in the table by its pressed form.
struct SpinLook {
    const char* up;
    const char* drag;
    const char* down;
};

struct TextLook {
    int font;
    int colour; ///< 0xRRGGBB.
    pengui::Alignment alignment = pengui::Alignment::centre;
    /// From the control's position; nothing for all of its box.
    std::optional<Area> text_area = {};
};

/// All that a skin says about one control.
template <class Look>
struct Styled {
    Placement placement;
    Look look;
};

} // namespace skins
