#pragma once

#include "editor/services/presets/generic_preset_listener.h"
#include "framework/presets/program_slot.h"
#include "framework/program_fade.h"

#include <optional>

namespace pengui {
class TextBox;
}

namespace mppi {

class ProgStLdInterface;

/// Base of the listeners that store the sound into a memory or fade to one.
///
/// A fade runs on a timer of the window. When the editor closes, the fade ends at once where it would have
/// ended; when this listener is destroyed, or the host changes the program, it stops where it is. It leaves
/// alone a parameter that the user takes over, and however it ends, it gives the host back the rest.
class PresetSelectionListenerBase : public pengui::MessageHandlerInterface, public GenericPresetListener {
public:
    /// Seconds between two steps of a fade.
    static constexpr float fade_period = 0.1F;

    /// Takes over from any running fade. Nothing is recalled when the window refuses the timer.
    void start_fade(int memory);
    void stop_fade();
    /// Plays the end of a running fade now.
    void finish_fade();
    void store_current(int memory);

    /// Takes the next step of the fade.
    int process(const pengui::MessageInterface& message) override;

    /// Where to show the name of a memory that is selected; not owned, and may be null.
    void set_name_box(pengui::TextBox* box) { name_box_ = box; }

protected:
    /// Stores or recalls the memory, as the mode control says, and makes it the current one.
    void select(int memory);
    void show_name(int memory) const;

    ProgStLdInterface& use_stld() const;
    ProgramSlot& use_memory(int memory) const;

private:
    void stop_timer();

    std::optional<int> timer_id_;
    double fade_start_ = 0;
    ProgramFade fade_;
    ProgramSlot from_;
    ProgramSlot to_;
    pengui::TextBox* name_box_ = nullptr;
};

} // namespace mppi
