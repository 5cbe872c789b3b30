/*
 * Connects the preset listeners with their hub and passes orders about fades on to them. Each
 * setter keeps a pointer and, through adopt(), gives the listener the hub, by which it finds the
 * others. Stopping and finishing differ only in the member function that tell_faders() calls.
 */
#include "editor/services/presets/preset_listener_refs.h"

#include "editor/services/presets/preset_bank_listeners.h"
#include "editor/services/presets/preset_memory_listeners.h"
#include "editor/services/presets/preset_selector_listener.h"
#include "editor/services/presets/preset_time_listeners.h"

namespace mppi {

void PresetListenerRefBase::set_load_listener(PresetLoadBankListener& listener) {
    load_listener_ = adopt(listener);
}

void PresetListenerRefBase::set_save_listener(PresetSaveBankListener& listener) {
    save_listener_ = adopt(listener);
}

void PresetListenerRefBase::set_mem_listener(PresetMemListener& listener) {
    mem_listener_ = adopt(listener);
}

void PresetListenerRefBase::set_time_display(PresetTimeDisplayListener& listener) {
    time_display_ = adopt(listener);
}

void PresetListenerRefBase::set_time_fader(PresetTimeFaderListener& listener) {
    time_fader_ = adopt(listener);
}

void PresetListenerRefList::stop_all_fades() {
    tell_faders(&PresetSelectionListenerBase::stop_fade);
}

void PresetListenerRefList::finish_all_fades() {
    tell_faders(&PresetSelectionListenerBase::finish_fade);
}

void PresetListenerRefList::tell_faders(void (PresetSelectionListenerBase::*operation)()) const {
    for (PresetNumberListener* listener : number_listeners_) {
        // An entry is null until set_number_listener() fills it, and the selector is optional as
        // well.
        if (listener != nullptr) {
            (listener->*operation)();
        }
    }
    if (selector_ != nullptr) {
        (selector_->*operation)();
    }
}

// The index is not checked: `memory` must lie between 0 and get_nbr_mem() - 1.
void PresetListenerRefList::set_number_listener(int memory, PresetNumberListener& listener) {
    number_listeners_[memory] = adopt(listener);
}

void PresetListenerRefList::set_selector(PresetSelectorListener& listener) {
    selector_ = adopt(listener);
}

} // namespace mppi
