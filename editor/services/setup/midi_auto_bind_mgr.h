#pragma once

#include "editor/services/meta_control.h"
#include "gui_toolkit/controls/event_listener.h"

#include <span>
#include <vector>

namespace mppi {

class HostGuiInterface;
class MidiAutoBindMgr;
class MidiMgr;

/// Makes its control's parameter the learn target when the control is pressed.
class MidiAutoBindListener : public pengui::DefaultEventListener {
public:
    MidiAutoBindListener(MidiAutoBindMgr& autobind_mgr, const ListenerBase& param_listener)
        : autobind_mgr_(autobind_mgr), param_listener_(param_listener) {}

    NormalizedParamInterface* get_param() const;

    void activated() override;

private:
    MidiAutoBindMgr& autobind_mgr_;
    const ListenerBase& param_listener_;
};

/// The editor's side of MIDI learn: while it is armed, the next controller that arrives is bound to the
/// parameter whose control was pressed last. Without a MIDI manager it only keeps its state.
class MidiAutoBindMgr {
public:
    static constexpr int no_target = -1;

    MidiAutoBindMgr() = default;
    MidiAutoBindMgr(const MidiAutoBindMgr&) = delete;
    MidiAutoBindMgr& operator=(const MidiAutoBindMgr&) = delete;

    /// Once, when every meta control is bound: adds a listener to each control. Returns 0.
    int attach(std::span<const MetaControl> meta_controls, HostGuiInterface& host);

    /// Runs sync_learned() first.
    bool is_armed();
    void set_armed(bool armed);

    /// The DSP's index of the parameter.
    int get_target() const { return target_; }
    /// Null when there is none.
    NormalizedParamInterface* get_target_param() const;
    void set_target(int param);

    /// Runs sync_learned(), and tells the MIDI manager what to learn, if anything.
    void apply_learn_target();
    /// Disarms a one-shot learn that has got its controller.
    void sync_learned();

private:
    void send_learn_target() const;
    MidiMgr* get_midi_mgr() const;
    bool is_armed_for_one_shot(MidiMgr& midi) const;

    std::vector<MidiAutoBindListener> listeners_;
    HostGuiInterface* host_ = nullptr;
    int target_ = no_target;
    bool armed_ = false;
};

} // namespace mppi
