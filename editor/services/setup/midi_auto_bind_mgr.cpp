/*
 * Tells the MIDI manager which parameter to learn, from two pieces of state: whether learning is
 * armed and which control was pressed last. Each change of either ends in send_learn_target(),
 * which sets or clears the manager's target. The end of a one-shot learn is not announced but
 * polled by sync_learned(), so that runs before the armed state is read or a new target is sent.
 */
#include "editor/services/setup/midi_auto_bind_mgr.h"

#include "editor/services/listener_base.h"
#include "framework/host_gui_interface.h"
#include "framework/midi/midi_mgr.h"

namespace mppi {

NormalizedParamInterface* MidiAutoBindListener::get_param() const {
    return param_listener_.get_param();
}

void MidiAutoBindListener::activated() {
    autobind_mgr_.set_target(param_listener_.get_param_index());
}

int MidiAutoBindMgr::attach(std::span<const MetaControl> meta_controls, HostGuiInterface& host) {
    host_ = &host;
    // The controls keep the listeners' addresses.
    listeners_.reserve(meta_controls.size());
    for (const MetaControl& meta_control : meta_controls) {
        meta_control.get_control()->push_back_listener(
            listeners_.emplace_back(*this, *meta_control.get_listener()));
    }
    return 0;
}

bool MidiAutoBindMgr::is_armed() {
    sync_learned();
    return armed_;
}

void MidiAutoBindMgr::set_armed(bool armed) {
    armed_ = armed;
    // Without a sync, which would take a controller learned earlier for the end of this learning.
    send_learn_target();
}

NormalizedParamInterface* MidiAutoBindMgr::get_target_param() const {
    // The target is a parameter's index but also picks the listener, so the meta controls must be
    // attached in the order of the parameters. An index outside the list gives null.
    return target_ >= 0 && target_ < std::ssize(listeners_) ? listeners_[target_].get_param() : nullptr;
}

void MidiAutoBindMgr::set_target(int param) {
    target_ = param;
    apply_learn_target();
}

void MidiAutoBindMgr::apply_learn_target() {
    // After a one-shot learn has bound its controller, this disarms first, so pressing another
    // control doesn't start a second learn.
    sync_learned();
    send_learn_target();
}

void MidiAutoBindMgr::send_learn_target() const {
    MidiMgr* const midi = get_midi_mgr();
    if (midi == nullptr) {
        return;
    }
    // A controller left from before would make the next sync_learned() disarm at once.
    if (is_armed_for_one_shot(*midi)) {
        midi->clear_last_learned();
    }
    if (armed_ && target_ >= 0) {
        midi->set_learn_target(target_);
    } else {
        midi->clear_learn_target();
    }
}

void MidiAutoBindMgr::sync_learned() {
    MidiMgr* const midi = get_midi_mgr();
    if (midi != nullptr && is_armed_for_one_shot(*midi) && midi->get_last_learned()) {
        armed_ = false;
        midi->clear_last_learned();
    }
}

MidiMgr* MidiAutoBindMgr::get_midi_mgr() const {
    return host_ != nullptr ? host_->get_midi_mgr() : nullptr;
}

bool MidiAutoBindMgr::is_armed_for_one_shot(MidiMgr& midi) const {
    return armed_ && midi.use_options().get_autobind_mode() == AutobindMode::one_shot;
}

} // namespace mppi
