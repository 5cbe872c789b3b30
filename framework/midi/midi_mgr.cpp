/*
 * Joins the MIDI ports, the bindings and the plug-in's parameters. An incoming controller passes
 * through receive_ctrl(), which may learn it and then turns its 14-bit value into a normalized
 * one. Feedback takes the opposite way: send_param() finds the controller, scales the value and
 * sends it through the output port's slot, as do the receiver events. init() must come first,
 * since the device, binding and settings methods use its pointers unchecked.
 */
#include "framework/midi/midi_mgr.h"

#include "foundation/conf_key/conf_key_data.h"
#include "foundation/conf_key/conf_key_multi.h"
#include "framework/dsp_interface.h"
#include "framework/midi/midi_dev_interface.h"
#include "framework/midi/midi_dev_selector_interface.h"
#include "framework/params/normalized_param_interface.h"
#include "framework/params/normalized_value.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mppi {

using namespace midi;

namespace {

// Both names are written to settings files, so changing one would leave the data in existing files
// unread.
constexpr const char* midi_key_name = "midi";
constexpr const char* control_map_name = "control_map";

/// Halves go up, whichever way the calling thread rounds.
int to_14_bit(float value) {
    // A value for which limit_nrm() gives no result counts as 0. The value 0.5 gives 8191.5 and so
    // 8192.
    const float product = limit_nrm(value).value_or(0) * max_14_bit;
    return static_cast<int>(std::lround(product));
}

float from_14_bit(int value14) {
    // The product is formed in double and narrowed last, so that 16383 comes back as exactly 1.
    return static_cast<float>(value14 * (1.0 / max_14_bit));
}

int round_to_7_bit(int value14) {
    constexpr int half_step = 64;
    // Adding half of 128 rounds to the nearest step: 100 becomes 164 and gives 1. The top needs
    // the cap, as 16383 would give 128.
    return std::min(msb_of(value14 + half_step), max_7_bit);
}

const basic::ConfKeyMulti* find_list(const basic::ConfKeyMulti& parent, const char* name) {
    // Gives null both for a missing key and for one that is not a list.
    return dynamic_cast<const basic::ConfKeyMulti*>(parent.find_key(name));
}

} // namespace

void MidiMgr::init(MidiReceiverInterface& receiver, DspInterface& owner, MidiDevSelectorInterface& selector,
                   PluginCmdInterface& cmd) {
    // The manager keeps plain pointers and owns none of these objects, so they must outlive its
    // use of them. The selector gets the manager in return, to install the ports that it opens.
    receiver_ = &receiver;
    owner_ = &owner;
    selector_ = &selector;
    cmd_ = &cmd;
    selector.set_midi_mgr(*this);
}

void MidiMgr::init_devices() {
    devices_ready_ = selector_->init() == 0;
}

void MidiMgr::deinit() {
    // Only the two flags are reset; bindings, ports and pointers stay as they are.
    options_.clear_loaded();
    devices_ready_ = false;
}

void MidiMgr::begin_block() {
    port_in_.use([](MidiInInterface& port) { port.begin_block(); });
    port_out_.use([](MidiOutInterface& port) { port.begin_block(); });
}

void MidiMgr::end_block() {
    port_in_.use([](MidiInInterface& port) { port.end_block(); });
    port_out_.use([](MidiOutInterface& port) { port.end_block(); });
}

void MidiMgr::reset_bindings() {
    bindings_.clear();
    for (int param = 0; param < owner_->get_nbr_params(); ++param) {
        bind_param_to(param, CtrlId::nrpn, param);
    }
}

std::optional<CtrlId> MidiMgr::get_binding(int param) const {
    const auto key = find_ctrl_for_param(param);
    return key ? std::optional(split_ctrl_key(*key)) : std::nullopt;
}

std::optional<MidiMgr::CtrlValue> MidiMgr::ctrl_value_for_param(int param, float value) const {
    const auto key = find_ctrl_for_param(param);
    return key ? std::optional(CtrlValue{*key, to_14_bit(value)}) : std::nullopt;
}

std::optional<MidiMgr::ParamValue> MidiMgr::find_param_for_ctrl(CtrlKey key, int value14) const {
    const auto param = bindings_.find_param(key);
    return param ? std::optional(ParamValue{*param, from_14_bit(value14)}) : std::nullopt;
}

std::optional<MidiMgr::ParamValue> MidiMgr::receive_ctrl(CtrlKey key, int value14) {
    // Learning comes before the lookup, so the value that creates a binding already moves its
    // parameter.
    learn(key);
    return find_param_for_ctrl(key, value14);
}

void MidiMgr::learn(CtrlKey key) {
    // Read once, so that the binding and the exchange below concern the same target even if the
    // editor arms another one meanwhile.
    int target = learn_target_;
    const MidiBinding binding{target, key};
    // While the editor is changing bindings the target just stays armed, for the controller's next value.
    if (!binding.is_set() || !bindings_.try_bind(binding)) {
        return;
    }
    // Stored before the target is cleared, so in one-shot mode a thread that sees learning ended
    // by this call can already read the result.
    last_learned_ = binding;
    if (options_.get_autobind_mode() == AutobindMode::one_shot) {
        // Unless the editor has armed another target in the meantime.
        learn_target_.compare_exchange_strong(target, no_param);
    }
}

std::optional<MidiBinding> MidiMgr::get_last_learned() const {
    // One read serves both the test and the result, as another thread may store a new binding in
    // between.
    const MidiBinding binding = last_learned_;
    return binding.is_set() ? std::optional(binding) : std::nullopt;
}

MidiMgr::SendResult MidiMgr::send_param(int channel, int param, float value) {
    const auto ctrl = ctrl_value_for_param(param, value);
    // A negative key counts as no binding, and nothing is sent for it.
    if (!ctrl || ctrl->key < CtrlKey{0}) {
        return SendResult::unbound;
    }
    // A missing output port is reported as refused, just like a port that turns the message down.
    return send_ctrl(channel, split_ctrl_key(ctrl->key), ctrl->value14) ? SendResult::sent
                                                                        : SendResult::refused;
}

bool MidiMgr::send_ctrl(int channel, CtrlId ctrl, int value14) {
    // RPN and NRPN are dealt with first, because the rest takes the type as a controller number.
    if (ctrl.type == CtrlId::nrpn) {
        return nrpn(channel, ctrl.number, value14);
    }
    if (ctrl.type == CtrlId::rpn) {
        return rpn(channel, ctrl.number, value14);
    }
    // Controllers from this offset on have no partner for the lower half, so the value is rounded
    // to seven bits.
    if (ctrl.type >= cc::lsb_offset) {
        return channel_msg(channel, kind::control_change, ctrl.type, round_to_7_bit(value14));
    }
    // The upper half goes to the controller itself and the lower to its partner: 8200 on
    // controller 7 sends 64 there and 8 on controller 39. If the first message is refused, the
    // second is not sent.
    return channel_msg(channel, kind::control_change, ctrl.type, msb_of(value14)) &&
           channel_msg(channel, kind::control_change, ctrl.type + cc::lsb_offset, lsb_of(value14));
}

// The types are deduced from both the event and the values, so the two must match exactly; a
// double given for a float does not compile.
template <class... Args>
bool MidiMgr::send(bool (MidiReceiverInterface::*event)(Args...), Args... args) {
    // Starts as false, so an event that reaches no port is reported as not sent.
    bool sent = false;
    port_out_.use([&](MidiReceiverInterface& port) { sent = (port.*event)(args...); });
    return sent;
}

void MidiMgr::set_timestamp(int frames) {
    port_out_.use([frames](MidiReceiverInterface& port) { port.set_timestamp(frames); });
}

bool MidiMgr::note_on(int channel, int note, float pitch, float reserved, float velocity, bool trigger) {
    return send(&MidiReceiverInterface::note_on, channel, note, pitch, reserved, velocity, trigger);
}

bool MidiMgr::note_off(int channel, int note, float velocity) {
    return send(&MidiReceiverInterface::note_off, channel, note, velocity);
}

bool MidiMgr::poly_pressure(int channel, int note, float pressure) {
    return send(&MidiReceiverInterface::poly_pressure, channel, note, pressure);
}

bool MidiMgr::pitch_bend(int channel, float semitones) {
    return send(&MidiReceiverInterface::pitch_bend, channel, semitones);
}

bool MidiMgr::program_change(int channel, int program_word) {
    return send(&MidiReceiverInterface::program_change, channel, program_word);
}

bool MidiMgr::rpn(int channel, int number, int value) {
    return send(&MidiReceiverInterface::rpn, channel, number, value);
}

bool MidiMgr::nrpn(int channel, int number, int value) {
    return send(&MidiReceiverInterface::nrpn, channel, number, value);
}

bool MidiMgr::control_change(int channel, int controller, int value) {
    return send(&MidiReceiverInterface::control_change, channel, controller, value);
}

bool MidiMgr::channel_msg(int channel, int kind, int data1, int data2) {
    return send(&MidiReceiverInterface::channel_msg, channel, kind, data1, data2);
}

bool MidiMgr::short_msg_1(int status) {
    return send(&MidiReceiverInterface::short_msg_1, status);
}

bool MidiMgr::short_msg_3(int status, int data1, int data2) {
    return send(&MidiReceiverInterface::short_msg_3, status, data1, data2);
}

bool MidiMgr::extra_event_1() {
    return send(&MidiReceiverInterface::extra_event_1);
}

bool MidiMgr::extra_event_2() {
    return send(&MidiReceiverInterface::extra_event_2);
}

int MidiMgr::save_settings(basic::ConfKeyMulti& root) {
    basic::ConfKeyMulti midi_key(midi_key_name);
    save_control_map(midi_key);
    const int result = selector_->save_settings(midi_key);
    // The key is added only when the selector succeeds, so a failure leaves the caller's settings
    // untouched.
    if (result == 0) {
        root.set_key(midi_key);
    }
    return result;
}

void MidiMgr::save_control_map(basic::ConfKeyMulti& midi_key) const {
    basic::ConfKeyMulti control_map(control_map_name);
    control_map.set_comment("Bind param with cc_, rpn_ or nrpn_ as prefix + CC/(N)RPN #.");
    for (const auto [param, key] : bindings_.list()) {
        basic::ConfKeyData entry(build_param_key_name(param), build_ctrl_key_name(split_ctrl_key(key)));
        // Modulation slots lie beyond the parameters and have no name to look up, so their entries
        // carry no comment.
        if (param < owner_->get_nbr_params()) {
            std::array<char, 128> name{};
            owner_->use_param(param).get_name(name);
            entry.set_comment(name.data());
        }
        control_map.add_key(entry);
    }
    midi_key.set_key(control_map);
}

int MidiMgr::load_settings(const basic::ConfKeyMulti& root) {
    const basic::ConfKeyMulti* midi_key = find_list(root, midi_key_name);
    // Settings without MIDI data are no error; the present bindings and ports remain.
    if (midi_key == nullptr) {
        return 0;
    }
    // The bindings are loaded even if the ports then fail, and the result tells of the ports
    // alone.
    load_control_map(*midi_key);
    return selector_->load_settings(*midi_key);
}

void MidiMgr::load_control_map(const basic::ConfKeyMulti& midi_key) {
    const basic::ConfKeyMulti* control_map = find_list(midi_key, control_map_name);
    if (control_map == nullptr) {
        return;
    }
    for (int i = 0; i < control_map->get_nbr_keys(); ++i) {
        if (const auto* entry = dynamic_cast<const basic::ConfKeyData*>(&control_map->get_key_at(i))) {
            load_binding(*entry);
        }
    }
}

void MidiMgr::load_binding(const basic::ConfKeyData& entry) {
    const auto* content = dynamic_cast<const basic::ConfKeyContentString*>(entry.get_content());
    int param = 0;
    CtrlId ctrl;
    // The null test must stay first, since content of another type gives null. Both parsers return
    // 0 on success. Each binding replaces earlier ones for its parameter or controller, so the
    // later of two conflicting entries wins.
    if (content != nullptr && parse_param_name(entry.get_name(), param) == 0 &&
        parse_ctrl_name(content->get_string(), ctrl) == 0) {
        bind_param_to(param, ctrl.type, ctrl.number);
    }
}

} // namespace mppi
