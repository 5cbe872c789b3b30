/*
 * Reacts to the mode control, the memory buttons and the name box. A memory button selects its
 * memory through the base class, which asks the mode listener whether to store or to recall.
 */
#include "editor/services/presets/preset_memory_listeners.h"

#include "editor/services/presets/preset_listener_refs.h"
#include "editor/services/presets/prog_st_ld.h"
#include "gui_toolkit/controls/text_box.h"

namespace mppi {

PresetMode PresetMemListener::get_mode() const {
    return get_control()->get_value() >= 0.5 ? PresetMode::store : PresetMode::load;
}

void PresetMemListener::set_mode(PresetMode mode) {
    get_control()->set_value(mode == PresetMode::store ? 1 : 0, pengui::tags::gesture);
}

void PresetNumberListener::notify(pengui::NotifyCode code, const pengui::MouseClick* /*click*/) {
    if (code == pengui::NotifyCode::button_pressed) {
        select(number_);
    }
    // Comes after select(), so that a memory just stored shows its new name. Other notifications
    // show the name without selecting.
    show_name(number_);
}

void PresetNameTbListener::notify(pengui::NotifyCode code, const pengui::MouseClick* /*click*/) {
    const auto* const box = dynamic_cast<const pengui::TextBox*>(get_control());
    if (code != pengui::NotifyCode::text_accepted || box == nullptr) {
        return;
    }
    // Before the first store or recall there is no current memory, and only the sound is renamed.
    if (const int current = get_ref()->get_current(); current != PresetListenerRefBase::no_memory) {
        use_memory(current).set_name(box->get_text());
    }
    ProgramSlot sound = use_stld().capture_current();
    sound.set_name(box->get_text());
    use_stld().apply_to_dsp(sound);
}

} // namespace mppi
