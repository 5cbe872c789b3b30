#pragma once

#include "framework/midi/midi_bindings.h"
#include "framework/midi/midi_ctrl_key.h"
#include "framework/midi/midi_options.h"
#include "framework/midi/midi_port_slot.h"
#include "framework/midi/midi_receiver_interface.h"
#include "framework/settings/setting_client_interface.h"

#include <atomic>
#include <optional>
#include <string_view>

namespace basic {
class ConfKeyData;
}

namespace mppi {

class DspInterface;
class MidiDevSelectorInterface;
class MidiInInterface;
class MidiOutInterface;
class PluginCmdInterface;

/// The hub of the MIDI layer: binds controllers to parameters, learns bindings, sends values back as feedback
/// and holds the current ports. Events given to it as a receiver go to the output port.
///
/// What changes bindings, ports or settings belongs to the editor's thread (at first, the creating one). The
/// rest is for any thread, and neither allocates nor waits.
class MidiMgr final : public MidiReceiverInterface, public basic::SettingClientInterface {
public:
    static constexpr int no_param = -1;

    enum class SendResult { sent = 0, refused = -1, unbound = -2 };

    struct ParamValue {
        int param;
        float value; ///< Normalized
    };

    struct CtrlValue {
        CtrlKey key;
        int value14;
    };

    void init(MidiReceiverInterface& receiver, DspInterface& owner, MidiDevSelectorInterface& selector,
              PluginCmdInterface& cmd);
    void init_devices();
    bool are_devices_ready() const { return devices_ready_; }
    void set_default_state() {}
    void deinit();

    void load_options(std::string_view plugin_name) { options_.load(plugin_name); }
    MidiOptions& use_options() { return options_; }

    DspInterface* get_owner() const { return owner_; }
    MidiReceiverInterface* get_receiver() const { return receiver_; }
    MidiDevSelectorInterface* get_dev_selector() const { return selector_; }
    PluginCmdInterface* get_cmd() const { return cmd_; }

    /// Once a setter returns, no thread uses the previous port any more. Null means none.
    void set_port_in(MidiInInterface* port) { port_in_.set(port); }
    void set_port_out(MidiOutInterface* port) { port_out_.set(port); }
    MidiInInterface* get_port_in() const { return port_in_.get(); }
    MidiOutInterface* get_port_out() const { return port_out_.get(); }

    /// Audio thread, around each block.
    void begin_block();
    void end_block();

    /// Leaves each of the DSP's parameters bound to the NRPN of its index, and nothing else.
    void reset_bindings();
    /// Replaces what the parameter and the controller were bound to. Indices beyond the DSP's parameters are
    /// its modulation slots.
    void bind_param(int param, CtrlKey key) { bindings_.bind({param, key}); }
    void bind_param_to(int param, int type, int number) { bind_param(param, make_ctrl_key(type, number)); }
    void unbind_param(int param) { bindings_.unbind(param); }

    bool is_param_bound(int param) const { return find_ctrl_for_param(param).has_value(); }
    std::optional<CtrlKey> find_ctrl_for_param(int param) const { return bindings_.find_key(param); }
    std::optional<CtrlId> get_binding(int param) const;
    std::optional<CtrlValue> ctrl_value_for_param(int param, float value) const;
    std::optional<ParamValue> find_param_for_ctrl(CtrlKey key, int value14) const;

    /// A controller has arrived: learns it if a target is armed, then answers as find_param_for_ctrl().
    std::optional<ParamValue> receive_ctrl(CtrlKey key, int value14);

    void set_learn_target(int param) { learn_target_ = param; }
    int get_learn_target() const { return learn_target_; }
    void clear_learn_target() { learn_target_ = no_param; }
    std::optional<MidiBinding> get_last_learned() const;
    void clear_last_learned() { last_learned_ = MidiBinding{}; }

    /// Feedback: sends a normalized value as the controller that the parameter is bound to.
    SendResult send_param(int channel, int param, float value);

    void set_timestamp(int frames) override;
    bool note_on(int channel, int note, float pitch, float reserved, float velocity, bool trigger) override;
    bool note_off(int channel, int note, float velocity) override;
    bool poly_pressure(int channel, int note, float pressure) override;
    bool pitch_bend(int channel, float semitones) override;
    bool program_change(int channel, int program_word) override;
    bool rpn(int channel, int number, int value) override;
    bool nrpn(int channel, int number, int value) override;
    bool control_change(int channel, int controller, int value) override;
    bool channel_msg(int channel, int kind, int data1, int data2) override;
    bool short_msg_1(int status) override;
    bool short_msg_3(int status, int data1, int data2) override;
    bool extra_event_1() override;
    bool extra_event_2() override;

    /// The key "midi", with the bindings and the chosen ports. Loading adds to the present bindings and skips
    /// malformed entries.
    int save_settings(basic::ConfKeyMulti& root) override;
    int load_settings(const basic::ConfKeyMulti& root) override;

private:
    template <class... Args>
    bool send(bool (MidiReceiverInterface::*event)(Args...), Args... args);
    bool send_ctrl(int channel, CtrlId ctrl, int value14);
    void learn(CtrlKey key);

    void save_control_map(basic::ConfKeyMulti& midi_key) const;
    void load_control_map(const basic::ConfKeyMulti& midi_key);
    void load_binding(const basic::ConfKeyData& entry);

    DspInterface* owner_ = nullptr;
    MidiReceiverInterface* receiver_ = nullptr;
    MidiDevSelectorInterface* selector_ = nullptr;
    PluginCmdInterface* cmd_ = nullptr;
    bool devices_ready_ = false;

    MidiOptions options_;
    MidiBindings bindings_;
    MidiPortSlot<MidiInInterface> port_in_;
    MidiPortSlot<MidiOutInterface> port_out_;
    std::atomic<int> learn_target_ = no_param;
    std::atomic<MidiBinding> last_learned_;
};

} // namespace mppi
