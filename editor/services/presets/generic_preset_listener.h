#pragma once

#include "gui_toolkit/controls/event_listener.h"

namespace mppi {

class PresetListenerRefBase;

/// Base of the listeners of the preset controls, which reach one another through their hub.
class GenericPresetListener : public pengui::DefaultEventListener {
public:
    void set_ref(PresetListenerRefBase* ref) { ref_ = ref; }
    PresetListenerRefBase* get_ref() const { return ref_; }

private:
    PresetListenerRefBase* ref_ = nullptr;
};

} // namespace mppi
