/*
 * Builds the parameters of a frequency shifter, answers the host's queries and runs audio blocks
 * through the LFO and the signal path. init() needs the host to be set, and it creates the
 * parameters that later calls use. Control values travel by flags, which update_params() tests on
 * the audio thread before each sub-block to hand new values to the path. A reset is passed on in
 * the same way. A change of sample rate closes the gate instead, and process() skips a block that
 * finds it closed.
 */
#include "effect/veltrane_dsp.h"

#include "framework/info_keys.h"
#include "framework/midi/midi_mgr.h"
#include "framework/plugin_info.h"
#include "framework/presets/program_slot.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <mutex>
#include <new>

namespace {

constexpr float initial_sample_rate = 44100;
constexpr float amount_glide_time = 0.05f;
constexpr int right_channel = 1;

enum Group { effect_group, envelope_group, delay_group };

struct ParamDefault {
    int index;
    double value;
    Group group;
};

/// Natural values. The amount is missing because its LFO looks after it.
constexpr ParamDefault param_defaults[] = {
    {ParamIndex::tempo, 120, effect_group},
    {ParamIndex::dry_wet, 1, effect_group},
    {ParamIndex::env_amount, 0, envelope_group},
    {ParamIndex::env_attack, 0.01, envelope_group},
    {ParamIndex::env_release, 0.01, envelope_group},
    {ParamIndex::delay_routing, static_cast<int>(Routing::direct), delay_group},
    {ParamIndex::delay_time, 0.75, delay_group},
    {ParamIndex::delay_feedback, 0, delay_group},
};
constexpr double default_amount = 0;

mppi::IoBus make_stereo_bus(std::string_view name, std::string_view left, std::string_view right) {
    mppi::IoBus bus(2);
    bus.set_name(name);
    bus.set_channel_name(0, left);
    bus.set_channel_name(right_channel, right);
    return bus;
}

void skip_block(const SignalPath::Buffers& buffers, int frames) {
    if (buffers.accumulate) {
        return;
    }
    // Outputs may share memory with the inputs, so without the zeros the unprocessed input could
    // be heard.
    for (int ch = 0; ch < buffers.get_nbr_outputs(); ++ch) {
        std::fill_n(buffers.out[ch], frames, 0.0f);
    }
}

} // namespace

VeltraneDsp::VeltraneDsp()
    : input_bus_(make_stereo_bus("Input", "Left input", "Right input")),
      output_bus_(make_stereo_bus("Output", "Left output", "Right output")) {
    if (!path_.set_sample_freq(initial_sample_rate)) {
        throw std::bad_alloc();
    }
    amount_lfo_.set_sample_freq(initial_sample_rate);
}

// The order matters: time parameters take the time unit as they are created, and
// update_follow_host() writes through the tempo parameter that create_params() has just made.
void VeltraneDsp::init() {
    get_time_unit().set_unit(mppi::TimeUnit::Unit::beats);
    host_->init(1);
    create_params();
    update_follow_host();
    init_midi();
    init_settings();
}

template <class Param>
Param* VeltraneDsp::create_param(int index, mppi::NotificationFlag& flag) {
    // The search result is used without a check for the end, so each index passed in needs a row
    // in the table. The amount has none and cannot be created here.
    const ParamDefault& initial = *std::ranges::find(param_defaults, index, &ParamDefault::index);
    const auto param = qrv::mem::make_shared<Param>();
    if constexpr (std::derived_from<Param, TimeParam>) {
        param->init_with_time(initial.value, initial.group, get_time_unit());
    } else {
        param->init(initial.value, initial.group);
    }
    param->set_listener(&flag);
    add_owned_param(param);
    return param.get();
}

// In the order of ParamIndex.
void VeltraneDsp::create_params() {
    param_tempo_ = create_param<ParamTempo>(ParamIndex::tempo, flag_tempo_);
    create_param<ParamDryWetMix>(ParamIndex::dry_wet, flag_mix_);

    const auto amount = qrv::mem::make_shared<ParamAmount>();
    amount->init(default_amount, effect_group);
    amount_lfo_.init(amount, *this, effect_group, effect_group, effect_group);
    amount_lfo_.set_glide_time(amount_glide_time);

    create_param<ParamEnvAmount>(ParamIndex::env_amount, flag_env_);
    create_param<ParamEnvAtkTime>(ParamIndex::env_attack, flag_env_);
    create_param<ParamEnvRelTime>(ParamIndex::env_release, flag_env_);
    param_dly_routing_ = create_param<ParamDlyRouting>(ParamIndex::delay_routing, flag_mix_);
    param_dly_time_ = create_param<ParamDlyTime>(ParamIndex::delay_time, flag_delay_);
    create_param<ParamDlyFdbk>(ParamIndex::delay_feedback, flag_mix_);
}

void VeltraneDsp::init_midi() {
    mppi::MidiMgr* const midi = host_->get_midi_mgr();
    if (midi == nullptr) {
        return;
    }
    midi->load_options(get_str_info(mppi::info_key::plugin_name));
    midi->reset_bindings();
    // Slots from ParamIndex::count up stand for the LFOs, one each, and use their own number as
    // the NRPN. set_mod_value() maps them back by subtracting the count.
    for (int slot = ParamIndex::count; slot < ParamIndex::count + std::ssize(get_lfos()); ++slot) {
        midi->bind_param_to(slot, mppi::CtrlId::nrpn, slot);
    }
}

void VeltraneDsp::set_default_state() {
    for (const ParamDefault& param : param_defaults) {
        use_param(param.index).set_nat_val(param.value);
    }
    amount_lfo_.set_default_state(default_amount);
    reset();
}

void VeltraneDsp::set_sample_rate(float rate) {
    // Hosts should suspend processing first. One that does not must not have the delay freed under it.
    const std::lock_guard closed(gate_);
    // The LFO follows only when the path has accepted the rate, so a refused rate leaves both at
    // the old one.
    if (path_.set_sample_freq(rate)) {
        amount_lfo_.set_sample_freq(rate);
    }
}

void VeltraneDsp::set_mod_value(int index, float value) {
    if (index >= ParamIndex::count && index - ParamIndex::count < std::ssize(get_lfos())) {
        // A phase of 1 is the end of the cycle and thus its start, so it becomes 0, while 0.25
        // passes unchanged.
        get_lfos()[index - ParamIndex::count]->retrigger(value == 1 ? 0 : value);
    }
}

void VeltraneDsp::set_param_values(const mppi::ProgramSlot& program) {
    for (int index = 0; index < ParamIndex::count; ++index) {
        mppi::NormalizedParamInterface& param = use_param(index);
        // Equal values are not written, so loading a program raises flags only for parameters that
        // differ.
        if (const float value = program.get_value(index); value != param.get_nrm_val()) {
            param.set_nrm_val(value);
        }
    }
}

double VeltraneDsp::get_num_info(std::string_view key) const {
    if (key == mppi::info_key::plugin_version) {
        return mppi::PluginInfo::get_instance().get_version_number() / 100.0;
    }
    return key == mppi::info_key::can_mono ? 1 : 0;
}

std::string VeltraneDsp::get_str_info(std::string_view key) const {
    if (key == mppi::info_key::plugin_name) {
        return mppi::PluginInfo::get_instance().get_plugin_name();
    }
    if (key == mppi::info_key::manufacturer) {
        return mppi::PluginInfo::get_instance().get_maker_name();
    }
    return key == mppi::info_key::plugin_category ? "effect" : "";
}

void VeltraneDsp::reset() {
    // Only a request, as the delay and the LFO belong to the audio thread. process() carries it
    // out at the start of the next block that passes the gate.
    reset_pending_.set();
    update_follow_host();
}

void VeltraneDsp::set_host_tempo(float tempo) {
    // Zero stays zero when doubled and infinity stays infinite when halved, so either would keep a
    // loop below running forever.
    if (!std::isfinite(tempo) || tempo <= 0) {
        return;
    }
    update_follow_host();
    // Octave steps keep the beat: with a minimum of 40, say, 15 goes to 30 and then to 60. The
    // maximum must be at least twice the minimum, or the halving could end below the range.
    while (tempo < ParamTempo::min_tempo) {
        tempo *= 2;
    }
    while (tempo > ParamTempo::max_tempo) {
        tempo /= 2;
    }
    param_tempo_->set_host_tempo(tempo);
}

void VeltraneDsp::update_follow_host() {
    param_tempo_->set_follow_host(host_->get_num_info(mppi::info_key::can_tempo) != 0);
}

bool VeltraneDsp::process_replacing(float* const* outputs, const float* const* inputs, int frames,
                                    bool in_silent) {
    const bool has_tail = process(outputs, inputs, frames, /*accumulate=*/false);
    // The result tells whether the output is silent, and a silent input is not enough for that
    // while feedback keeps the delay sounding.
    return in_silent && !has_tail;
}

bool VeltraneDsp::process_adding(float* const* outputs, const float* const* inputs, int frames,
                                 bool in_silent) {
    const bool has_tail = process(outputs, inputs, frames, /*accumulate=*/true);
    return in_silent && !has_tail;
}

bool VeltraneDsp::process(float* const* outputs, const float* const* inputs, int frames, bool accumulate) {
    // The host is asked before the gate is entered, as it may call back.
    const SignalPath::Buffers buffers{.out = outputs,
                                      .in = inputs,
                                      .stereo_out = host_->is_output_connected(0, right_channel),
                                      .stereo_in = host_->is_input_connected(0, right_channel),
                                      .accumulate = accumulate};
    const ProcessGate::Pass pass(gate_);
    // Leaving here keeps a pending reset raised for a later block.
    if (!pass.is_valid()) {
        skip_block(buffers, frames);
        return false;
    }

    if (reset_pending_.test_and_clear()) {
        clear_buffers();
    }
    for (int done = 0; done < frames;) {
        // First, because a new delay may shorten the sub-block.
        update_params();
        // With a limit of 256, 600 frames run as 256, 256 and 88. The LFO and the path get the
        // same length, so they keep in step.
        const int len = std::min(frames - done, path_.get_max_sub_block());
        amount_lfo_.process_block(len);
        path_.process_sub_block(buffers, done, len, amount_lfo_.get_output());
        done += len;
    }
    return path_.is_feedback_active();
}

void VeltraneDsp::update_params() {
    // The tempo comes first because it raises the delay flag, which is tested further down in the
    // same pass. Each flag is cleared before its values are read, so a write that lands in between
    // raises it again and is taken over next time.
    if (flag_tempo_.test_and_clear()) {
        flag_delay_.set();
        update_lfo_tempo();
    }
    if (flag_env_.test_and_clear()) {
        path_.set_envelope(get_nat(ParamIndex::env_amount),
                           static_cast<float>(get_nat(ParamIndex::env_attack)),
                           static_cast<float>(get_nat(ParamIndex::env_release)));
    }
    if (flag_delay_.test_and_clear()) {
        path_.set_delay(param_dly_time_->get_seconds());
    }
    // This flag also stands for the routing and the feedback, so a change to one hands over all
    // three.
    if (flag_mix_.test_and_clear()) {
        path_.set_wet_share(static_cast<float>(get_nat(ParamIndex::dry_wet)));
        path_.set_routing(param_dly_routing_->get_routing());
        path_.set_feedback(get_nat(ParamIndex::delay_feedback));
    }
}

void VeltraneDsp::clear_buffers() {
    // Pending values go in first, so the path is cleared with its new settings in place.
    update_params();
    amount_lfo_.update_value();
    path_.clear_buffers();
}
