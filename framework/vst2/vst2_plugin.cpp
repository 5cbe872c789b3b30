/*
 * Joins the host's calls to the DSP, the editor, the MIDI layer and the program bank. A single
 * parameter write goes through set_param(), which limits the value, takes the priority and then
 * updates the DSP, the current program and the editor; automate_param() is the separate step that
 * tells MIDI and the host. Whole banks from the DSP or the editor wait in bank_buffer_ until
 * prepare_process() takes them at the start of a block. The host is let in at the end of init()
 * and shut out at the start of deinit().
 */
#include "framework/vst2/vst2_plugin.h"

#include "foundation/system.h"
#include "foundation/txt/string_utils.h"
#include "framework/contain_exceptions.h"
#include "framework/info_keys.h"
#include "framework/params/host_time_info.h"
#include "framework/params/normalized_param_interface.h"
#include "framework/params/normalized_value.h"
#include "framework/plugin_info.h"
#include "framework/settings/setting_mgr.h"
#include "framework/vst2/product_description.h"

#include <algorithm>
#include <utility>

namespace mppi {
namespace {

using qrv::txt::copy_str_bounded;

/// Says that the plug-in has the conversions of HostParams::answer_conversion().
constexpr std::intptr_t has_vendor_extensions = 0xbeef0000;

// Zero hides the parameters from the host. Besides the constructor, automate_param() and
// apply_fade_step() ask this, so that hidden parameters are not automated either.
int count_host_params(const DspInterface& dsp) {
    return dsp.get_num_info(info_key::hide_parameters) != 0 ? 0 : dsp.get_nbr_params();
}

} // namespace

// The base class reads parts.bank and *parts.dsp before dsp_ takes the DSP out of parts. The
// members are built in the order of their declaration, so dsp_ must stay ahead of everything that
// is given *dsp_, priorities_ ahead of edits_, and bank_ ahead of chunks_.
Vst2Plugin::Vst2Plugin(vst2::HostCallback callback, PluginParts parts)
    : AudioEffectX(callback, parts.bank.get_nbr_programs(), count_host_params(*parts.dsp)),
      gui_(std::move(parts.gui)), dsp_(std::move(parts.dsp)),
      midi_(parts.midi_receiver, *dsp_, *this, host()), params_(*dsp_),
      priorities_(std::make_shared<ParamPriorityList>(dsp_->get_nbr_params())),
      edits_(std::make_shared<HostEdits>(share_host(), priorities_)), bank_(parts.bank, *dsp_),
      chunks_(bank_, *dsp_), bank_buffer_(parts.bank), input_pins_(*dsp_, PinSide::input),
      output_pins_(*dsp_, PinSide::output) {
    vst2::AEffect& record = *getAeffect();
    record.numInputs = input_pins_.get_nbr_pins();
    record.numOutputs = output_pins_.get_nbr_pins();
    record.uniqueID = static_cast<std::int32_t>(parts.unique_id);
    canProcessReplacing();
    if (get_plug_category(*dsp_) == vst2::PlugCategory::synth) {
        isSynth();
    }
}

void Vst2Plugin::init() {
    dsp_->init();
    // Parameter values alone would lose a program's own data, so a current program that has some
    // calls for chunks even when the DSP does not force them.
    if (dsp_->get_num_info(info_key::force_chunk_storage) != 0 || bank_.copy_current().get_data_size() > 0) {
        programsAreChunks();
    }
    midi_.init();
    if (gui_) {
        gui_->init();
    }
    if (SettingAutoload* autoload = dsp_->get_setting_mgr()->get_autoload()) {
        // A settings file that has gone missing must not keep the plug-in from loading.
        autoload->run_autoload();
    }
    // Last, so that the host's calls find the DSP, MIDI and the editor set up.
    admit_host();
}

void Vst2Plugin::set_default_state() {
    dsp_->set_default_state();
    midi_.set_default_state();
    if (gui_) {
        gui_->set_default_state();
    }
}

void Vst2Plugin::deinit() {
    // First, so that the host's calls do not meet parts that are being taken down. The DSP and the
    // editor are contained separately: a throw in the DSP must not keep MIDI and the editor from
    // their own deinit().
    shut_out_host();
    contain_exceptions([this] { dsp_->deinit(); });
    midi_.deinit();
    if (gui_) {
        contain_exceptions([this] { gui_->deinit(); });
    }
}

std::string Vst2Plugin::get_data_dir() const {
    std::string dir = get_plugin_dir();
    // When the plug-in's folder is not known the result stays empty, so that the name alone is not
    // taken for a path.
    if (!dir.empty() && !data_dir_name_.empty()) {
        dir += '\\' + data_dir_name_;
    }
    return dir;
}

// Commands of the DSP and the editor

bool Vst2Plugin::test_priority(int index, Priority priority, Writer writer) const {
    return (*priorities_)[index].test(sys::get_time_s(), priority, writer);
}

bool Vst2Plugin::take_priority(int index, Priority priority, Writer writer) {
    return (*priorities_)[index].take(sys::get_time_s(), priority, writer);
}

void Vst2Plugin::release_priority(int index, Priority priority) {
    (*priorities_)[index].release(priority);
}

bool Vst2Plugin::set_param(int index, float value, Priority priority, Writer writer) {
    // A value that cannot be limited is turned down before the priority is taken, so a bad value
    // holds no parameter.
    const auto limited = limit_nrm(value);
    if (!limited || !take_priority(index, priority, writer)) {
        return false;
    }
    NormalizedParamInterface& param = dsp_->use_param(index);
    param.set_nrm_val(*limited);
    // The bank keeps the limited value that was asked for, while the editor gets what the
    // parameter made of it.
    bank_.set_current_value(index, *limited);
    // Read back, because a parameter may overrule what it is given.
    show_in_editor(index, param.get_nrm_val(), priority);
    return true;
}

bool Vst2Plugin::automate_param(int index, float value) {
    const auto limited = limit_nrm(value);
    // Nothing to send still counts as success. MIDI is left out as well when the parameters are
    // hidden.
    if (!limited || count_host_params(*dsp_) == 0) {
        return true;
    }
    midi_.send_param(index, *limited);
    const int host_index = params_.get_host_index(index);
    // The edit opens before the host gets the value, and process_gestures() closes it once the
    // parameter is free. It takes both indices, as the host may list the parameters in another
    // order than the DSP.
    edits_->begin(index, host_index);
    host().automate(host_index, *limited);
    if (!gui_) {
        host().update_display();
    }
    return true;
}

bool Vst2Plugin::set_and_automate_param(int index, float value, Priority priority, Writer writer) {
    // A refused write stops here, so the host is not told of a value that the DSP never got.
    return set_param(index, value, priority, writer) && automate_param(index, value);
}

ProgramFade Vst2Plugin::begin_fade(Priority priority) {
    // Counted first, so that a program change that comes after the claims ends the fade.
    ProgramFade fade{.since = bank_.get_program_changes(), .stamps = {}};
    const double now = sys::get_time_s();
    // One stamp for each parameter, by the DSP's index. An empty stamp means that the fade does
    // not hold the parameter and passes it by.
    for (int i = 0; i < dsp_->get_nbr_params(); ++i) {
        fade.stamps.emplace_back((*priorities_)[i].claim(now, priority));
    }
    return fade;
}

bool Vst2Plugin::apply_fade_step(const ProgramSlot& program, Priority priority, ProgramFade& fade) {
    // Checked first too, so that a fade that has ended holds no parameter.
    if (bank_.get_program_changes() != fade.since) {
        end_fade(fade);
        return false;
    }
    // The smaller count keeps the index inside fade.stamps, which is empty once end_fade() has
    // run.
    const int nbr_params = std::min(dsp_->get_nbr_params(), static_cast<int>(fade.stamps.size()));
    const double now = sys::get_time_s();
    std::vector<bool> moving(nbr_params);
    for (int i = 0; i < nbr_params; ++i) {
        // A write by anybody else since the last step means that the user or a program change has taken
        // the parameter over: the fade's hold keeps everybody else out.
        auto& stamp = fade.stamps[i];
        if (stamp) {
            stamp = (*priorities_)[i].take_again(now, priority, *stamp);
        }
        moving[i] = stamp.has_value();
    }
    // The count of program changes goes along because one may come between the check above and
    // this write. A refusal ends the fade just as that check does.
    if (!bank_.fade_current(program, fade.since, moving)) {
        end_fade(fade);
        return false;
    }
    const bool automate = count_host_params(*dsp_) != 0;
    for (int i = 0; i < nbr_params; ++i) {
        // Parameters that somebody else has taken over are not announced, as the fade no longer
        // moves them.
        if (moving[i]) {
            announce_param(i, priority, automate);
        }
    }
    host().update_display();
    return true;
}

// A second call finds no stamps and does nothing, so the editor may end a fade that
// apply_fade_step() has already ended.
void Vst2Plugin::end_fade(ProgramFade& fade) {
    const int nbr_params = std::min(dsp_->get_nbr_params(), static_cast<int>(fade.stamps.size()));
    for (int i = 0; i < nbr_params; ++i) {
        if (fade.stamps[i]) {
            (*priorities_)[i].let_go(*fade.stamps[i]);
        }
    }
    fade.stamps.clear();
}

void Vst2Plugin::set_bank_from_gui(const BankManager& bank) {
    bank_buffer_.write(bank);
}

void Vst2Plugin::set_bank_from_dsp(const BankManager& bank) {
    // Only this path tells the editor, as in set_bank_from_gui() the bank comes from there.
    if (gui_) {
        gui_->bank_changed(bank);
    }
    bank_buffer_.write(bank);
}

void Vst2Plugin::show_in_editor(int index, float value, Priority priority) {
    if (gui_) {
        gui_->update_param(index, value, priority);
    }
}

void Vst2Plugin::announce_param(int index, Priority priority, bool automate) {
    const float value = dsp_->use_param(index).get_nrm_val();
    show_in_editor(index, value, priority);
    midi_.send_param(index, value);
    if (automate) {
        host().automate(params_.get_host_index(index), value);
    }
}

void Vst2Plugin::announce_program_change() {
    const double now = sys::get_time_s();
    for (int i = 0; i < dsp_->get_nbr_params(); ++i) {
        // A parameter whose priority is refused goes unannounced. Otherwise the priority is held
        // just for the announcement, so that it does not stand in the way of later writes. The
        // host is not automated, as the change came from its own setProgram() or setChunk(); one
        // display update at the end covers all parameters.
        if ((*priorities_)[i].take(now, Priority::program)) {
            announce_param(i, Priority::program, /*automate=*/false);
            release_priority(i, Priority::program);
        }
    }
    host().update_display();
}

// Audio

void Vst2Plugin::processReplacing(const float* const* inputs, float* const* outputs, int frames) {
    // A waiting bank, a new tempo and the start of the MIDI block all come before the DSP runs, so
    // that they hold for the whole block.
    prepare_process();
    // The DSP takes the outputs first, the other way round from the host's call.
    dsp_->process_replacing(outputs, inputs, frames, /*in_silent=*/false);
    midi_.end_block();
}

void Vst2Plugin::prepare_process() {
    if (bank_buffer_.take()) {
        dsp_->apply_bank(bank_buffer_);
        host().update_display();
    }
    follow_host_tempo();
    midi_.begin_block();
}

void Vst2Plugin::follow_host_tempo() {
    HostTimeInfo time{.tempo_wanted = true};
    dsp_->get_host()->get_time_info(time);
    const auto tempo = static_cast<float>(time.tempo);
    // Both sides are floats converted in the same way, so an unchanged tempo compares equal and
    // the DSP hears only of changes: 120, 120, 125 makes two calls. When the host gives no tempo,
    // the last one stays in force.
    if (!time.has_tempo() || tempo == last_tempo_) {
        return;
    }
    dsp_->set_host_tempo(tempo);
    if (gui_) {
        set_editor_tempo(tempo);
    }
    last_tempo_ = tempo;
}

void Vst2Plugin::processEvents(const vst2::VstEvents& events) {
    midi_.process_events(events);
}

void Vst2Plugin::setSampleRate(float rate) {
    dsp_->set_sample_rate(rate);
    // After the new rate, so that the DSP starts afresh with that rate in force.
    dsp_->reset();
}

void Vst2Plugin::suspend() {
    // Memory handed out by getChunk() must not be used after this call, nor after resume().
    chunks_.free_buffer();
    dsp_->reset();
}

void Vst2Plugin::resume() {
    chunks_.free_buffer();
    params_.update_highest_group();
    dsp_->reset();
}

int Vst2Plugin::conv_bus_chn_to_pin(PinSide side, int bus, int channel) const {
    return (side == PinSide::input ? input_pins_ : output_pins_).find_pin(bus, channel);
}

bool Vst2Plugin::getInputProperties(int pin, vst2::VstPinProperties& properties) {
    return input_pins_.describe(pin, properties);
}

bool Vst2Plugin::getOutputProperties(int pin, vst2::VstPinProperties& properties) {
    return output_pins_.describe(pin, properties);
}

// Parameters

void Vst2Plugin::setParameter(int index, float value) {
    // An index out of range is ignored, and so is a refusal by set_param(): a parameter held with
    // a stronger priority keeps its value. The value is not automated back to the host, which has
    // just sent it.
    if (const auto dsp_index = params_.find_index(index)) {
        set_param(*dsp_index, value, Priority::host);
    }
}

float Vst2Plugin::getParameter(int index) {
    const auto* param = params_.find(index);
    return param != nullptr ? param->get_nrm_val() : 0;
}

void Vst2Plugin::getParameterName(int index, std::span<char> text) {
    if (const auto* param = params_.find(index)) {
        param->get_name(text);
    }
}

void Vst2Plugin::getParameterLabel(int index, std::span<char> text) {
    if (const auto* param = params_.find(index)) {
        param->get_unit(text);
    }
}

void Vst2Plugin::getParameterDisplay(int index, std::span<char> text) {
    if (const auto* param = params_.find(index)) {
        param->get_text(text);
    }
}

bool Vst2Plugin::getParameterProperties(int index, vst2::VstParameterProperties& properties) {
    return params_.describe(index, properties);
}

bool Vst2Plugin::canParameterBeAutomated(int index) {
    return params_.can_be_automated(index);
}

bool Vst2Plugin::string2parameter(int index, std::string_view text) {
    const auto* param = params_.find(index);
    const auto value = param != nullptr ? param->conv_str_to_nrm(text) : std::nullopt;
    if (value) {
        // Passes the host's index on, since setParameter() converts it to the DSP's. The result
        // tells that the text was understood, not that the parameter took the value.
        setParameter(index, *value);
    }
    return value.has_value();
}

std::intptr_t Vst2Plugin::vendorSpecific(const vst2::Request& request) {
    return params_.answer_conversion(request);
}

// Programs

void Vst2Plugin::setProgram(int index) {
    bank_.select(index);
    announce_program_change();
}

int Vst2Plugin::getProgram() {
    return bank_.get_current();
}

void Vst2Plugin::setProgramName(std::string_view name) {
    bank_.rename_current(name);
}

void Vst2Plugin::getProgramName(std::span<char> text) {
    getProgramNameIndexed(bank_.get_current(), text);
}

bool Vst2Plugin::getProgramNameIndexed(int index, std::span<char> text) {
    if (!bank_.has_program(index)) {
        return false;
    }
    copy_str_bounded(text, bank_.get_name(index).data());
    return true;
}

std::span<std::uint8_t> Vst2Plugin::getChunk(bool is_preset) {
    return chunks_.save(is_preset);
}

bool Vst2Plugin::setChunk(std::span<const std::uint8_t> chunk, bool is_preset) {
    // A chunk that fails to load is not announced. One that loads may change any number of
    // parameters, so it is announced like a program change.
    if (!chunks_.load(chunk, is_preset)) {
        return false;
    }
    announce_program_change();
    return true;
}

// Identity

vst2::PlugCategory Vst2Plugin::getPlugCategory() {
    return get_plug_category(*dsp_);
}

void Vst2Plugin::getEffectName(std::span<char> text) {
    copy_str_bounded(text, get_effect_name(*dsp_));
}

void Vst2Plugin::getVendorString(std::span<char> text) {
    copy_str_bounded(text, PluginInfo::get_instance().get_maker_name());
}

void Vst2Plugin::getProductString(std::span<char> text) {
    copy_str_bounded(text, get_product_string(*dsp_));
}

int Vst2Plugin::getVendorVersion() {
    return get_vendor_version(*dsp_);
}

std::intptr_t Vst2Plugin::canDo(std::string_view capability) {
    // In VST 2 an answer of 1 means yes, -1 no and 0 don't know, which is why a capability that is
    // not listed gives 0. The MIDI answers follow the state of midi_ at the time of the call.
    const std::intptr_t midi = midi_.is_active() ? 1 : -1;
    const std::pair<std::string_view, std::intptr_t> answers[] = {
        {"sendVstEvents", midi},
        {"sendVstMidiEvent", midi},
        {"receiveVstEvents", midi},
        {"receiveVstMidiEvent", midi},
        {"receiveVstTimeInfo", 1},
        {"hasCockosExtensions", has_vendor_extensions},
        {"hasCorvanaExtensions", has_vendor_extensions},
    };
    for (const auto& [name, answer] : answers) {
        if (name == capability) {
            return answer;
        }
    }
    return 0;
}

} // namespace mppi
