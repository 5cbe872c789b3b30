/*
 * Stores the current sound in a memory, or fades from it to a stored one. select() chooses by the
 * mode; start_fade() captures both ends and requests a timer, and process() moves the sound on
 * with each tick until the position reaches 1. Hub and strategy are shared by the listeners, so
 * starting one fade first stops those of all that the hub knows.
 */
#include "editor/services/presets/preset_selection_listener_base.h"

#include "editor/services/presets/preset_listener_refs.h"
#include "editor/services/presets/preset_memory_listeners.h"
#include "editor/services/presets/preset_time_listeners.h"
#include "editor/services/presets/prog_st_ld.h"
#include "foundation/system.h"
#include "framework/presets/bank_manager.h"
#include "gui_toolkit/controls/text_box.h"

#include <algorithm>
#include <utility>

namespace mppi {
namespace {

double get_fade_position(double elapsed, double fade_time) {
    constexpr double shortest_fade = 1e-9;
    // A time of practically 0 goes straight to the end and avoids the division. Otherwise 0.5 s
    // into a fade of 2 s gives 0.25.
    return fade_time < shortest_fade ? 1 : std::clamp(elapsed / fade_time, 0.0, 1.0);
}

} // namespace

void PresetSelectionListenerBase::start_fade(int memory) {
    get_ref()->stop_all_fades();
    // Before the capture, so that a program change that comes after the capture ends the fade.
    fade_ = use_stld().begin_fade();
    from_ = use_stld().capture_current();
    to_ = use_stld().load_program(memory);
    fade_start_ = sys::get_time_s();

    const pengui::SetTimer request(*this, fade_period);
    if (get_control()->process(request) == pengui::request_done) {
        timer_id_ = request.id;
    } else {
        // Without a timer no step would ever come, so the fade ends at once.
        use_stld().end_fade(fade_);
    }
}

void PresetSelectionListenerBase::stop_fade() {
    stop_timer();
    // The hub tells every listener to stop, including those that have never begun a fade and have
    // no stamps to end.
    if (!fade_.stamps.empty()) {
        use_stld().end_fade(fade_);
    }
}

void PresetSelectionListenerBase::finish_fade() {
    // Only a running timer marks a fade that still has an end to jump to.
    if (timer_id_) {
        stop_timer();
        use_stld().morph(from_, to_, 1, fade_);
        use_stld().end_fade(fade_);
    }
}

void PresetSelectionListenerBase::stop_timer() {
    // The id is emptied as it is taken, so a second call does nothing.
    if (const auto id = std::exchange(timer_id_, std::nullopt)) {
        get_control()->process(pengui::ClearTimer(*id));
    }
}

void PresetSelectionListenerBase::store_current(int memory) {
    use_stld().store_program(memory, use_stld().capture_current());
}

int PresetSelectionListenerBase::process(const pengui::MessageInterface& message) {
    const auto* const tick = message.as<pengui::Notify>();
    // With no timer running timer_id_ is empty and matches no tick, so one that arrives late is
    // ignored.
    if (tick == nullptr || tick->timer_id != timer_id_) {
        return 0;
    }
    // Read at every step, so that the user can hurry a fade on.
    const double fade_time = get_ref()->get_time_fader()->get_fade_time();
    // A new fade time applies to the whole fade: after 1 s, going from 4 s to 2 s moves the
    // position from 0.25 to 0.5.
    const double position = get_fade_position(tick->time - fade_start_, fade_time);
    if (position >= 1) {
        stop_timer();
    }
    if (!use_stld().morph(from_, to_, position, fade_)) {
        // The host has changed the program, which the fade must not touch.
        get_ref()->stop_all_fades();
    } else if (position >= 1) {
        use_stld().end_fade(fade_);
    }
    return 0;
}

void PresetSelectionListenerBase::select(int memory) {
    get_ref()->set_current(memory);
    PresetMemListener& mode = *get_ref()->get_mem_listener();
    if (mode.get_mode() == PresetMode::store) {
        store_current(memory);
        // Storing is good for one selection; the next one recalls again.
        mode.set_mode(PresetMode::load);
    } else {
        start_fade(memory);
    }
}

void PresetSelectionListenerBase::show_name(int memory) const {
    if (name_box_ != nullptr) {
        name_box_->set_text(use_memory(memory).get_name());
    }
}

ProgStLdInterface& PresetSelectionListenerBase::use_stld() const {
    return *get_ref()->get_stld();
}

// Returns a reference into the bank, so a name set through it changes the memory itself.
ProgramSlot& PresetSelectionListenerBase::use_memory(int memory) const {
    return use_stld().get_bank()->use_program(memory);
}

} // namespace mppi
