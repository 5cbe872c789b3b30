#pragma once

#include "editor/services/presets/preset_selection_listener_base.h"

namespace mppi {

/// What selecting a memory does.
enum class PresetMode { load = 0, store = 1 };

/// Listens to the mode control, whose value is the mode.
class PresetMemListener : public GenericPresetListener {
public:
    PresetMode get_mode() const;
    void set_mode(PresetMode mode);
};

/// Listens to the button of one memory.
class PresetNumberListener : public PresetSelectionListenerBase {
public:
    void set_number(int memory) { number_ = memory; }

    void notify(pengui::NotifyCode code, const pengui::MouseClick* click) override;

private:
    int number_ = -1;
};

/// Listens to a text box in which the user names the sound, and with it the current memory.
class PresetNameTbListener : public PresetSelectionListenerBase {
public:
    void notify(pengui::NotifyCode code, const pengui::MouseClick* click) override;
};

} // namespace mppi
