/*
 * Splits each packet into kind, channel and two data bytes, and lets the channel's state take the
 * message. Control changes go through handle_cc(), which passes plain controllers straight to
 * receive_ctrl(), while RPN and NRPN messages first gather a number and then a value in the
 * channel's state. receive_ctrl() asks the manager for the binding and hands the value to a
 * parameter or a modulation slot. The state carries the selected number from one message to the
 * next, so messages must be dispatched in the order of arrival.
 */
#include "framework/midi/midi_in_cc_mixin.h"

#include "framework/dsp_interface.h"
#include "framework/midi/midi_mgr.h"
#include "framework/plugin_cmd_interface.h"

namespace mppi {

using namespace midi;

void MidiInCcMixin::dispatch(Packet packet, float detune) {
    // With sixteen channels, status 147 gives kind 9 on channel 3.
    const int message_kind = packet.status / nbr_channels;
    const int channel = packet.status % nbr_channels;
    const int data1 = packet.data1 & max_7_bit;
    const int data2 = packet.data2 & max_7_bit;
    MidiChannelState& state = use_channel(channel);

    switch (message_kind) {
    case kind::note_off:
        state.note_off(data1, data2);
        break;
    case kind::note_on:
        // By MIDI convention a note-on with velocity 0 ends the note. handle_msg() below still
        // gets it as a note-on.
        if (data2 == 0) {
            state.note_off(data1, 0);
        } else {
            state.note_on(data1, data2, detune);
        }
        break;
    case kind::poly_pressure:
        state.poly_pressure(data1, data2);
        break;
    case kind::control_change:
        handle_cc(channel, data1, data2);
        break;
    case kind::program_change:
        state.program_change(data1);
        break;
    case kind::pitch_bend:
        state.pitch_bend(data1, data2);
        break;
    // The low bits of a system status are no channel number, so no channel may handle the message.
    case kind::system:
        return;
    default:
        break;
    }
    state.handle_msg(message_kind, data1, data2);
}

void MidiInCcMixin::handle_cc(int channel, int controller, int value) {
    MidiChannelState& state = use_channel(channel);
    switch (controller) {
    case cc::nrpn_lsb:
    case cc::nrpn_msb:
    case cc::rpn_lsb:
    case cc::rpn_msb:
        // Number selection goes to the receiver but not to receive_ctrl(), so these controllers
        // can be neither learned nor bound.
        select_number(state, controller, value);
        use_receiver().control_change(channel, controller, value);
        break;
    case cc::data_entry_msb:
        state.data_entry_msb(value);
        // Each half is reported as it arrives, so a value sent in two halves is reported twice,
        // first with the low half that the state holds at that moment.
        report_data_entry(channel);
        break;
    case cc::data_entry_lsb:
        state.data_entry_lsb(value);
        report_data_entry(channel);
        break;
    default:
        use_receiver().control_change(channel, controller, value);
        receive_ctrl(make_ctrl_key(controller), make_word(value, 0));
        break;
    }
}

void MidiInCcMixin::select_number(MidiChannelState& state, int controller, int value) {
    const bool swapped = use_midi_mgr().use_options().get_nrpn_mode() == NrpnMode::compatibility;
    // The comparison inverts the role in compatibility mode: the MSB controller then sets the
    // lower half of the number, and the LSB controller the upper.
    const bool is_msb = (controller == cc::nrpn_msb || controller == cc::rpn_msb) != swapped;
    if (controller == cc::nrpn_msb || controller == cc::nrpn_lsb) {
        is_msb ? state.select_nrpn_msb(value) : state.select_nrpn_lsb(value);
    } else {
        is_msb ? state.select_rpn_msb(value) : state.select_rpn_lsb(value);
    }
}

void MidiInCcMixin::report_data_entry(int channel) {
    const MidiChannelState& state = use_channel(channel);
    const auto [type, number] = state.get_selection();
    const int value = type == CtrlId::nrpn ? state.get_nrpn_value() : state.get_rpn_value();
    if (type == CtrlId::nrpn) {
        use_receiver().nrpn(channel, number, value);
    } else {
        use_receiver().rpn(channel, number, value);
    }
    receive_ctrl(make_ctrl_key(type, number), value);
}

void MidiInCcMixin::receive_ctrl(CtrlKey key, int value14) {
    const auto target = use_midi_mgr().receive_ctrl(key, value14);
    if (!target) {
        return;
    }
    // Indices from the parameter count upwards are modulation slots. The index is passed on as it
    // is, not counted from the first slot.
    if (target->param < use_owner().get_nbr_params()) {
        use_midi_mgr().get_cmd()->set_param(target->param, target->value, Priority::midi);
    } else {
        use_owner().set_mod_value(target->param, target->value);
    }
}

} // namespace mppi
