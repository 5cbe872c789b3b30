/*
 * Keeps the lists that a DSP registers its parameters in and copies the owned values into a
 * program. The owned list and the indexed list are separate, so a parameter's number may differ
 * between them.
 */
#include "framework/params/plugin_internal.h"

#include "framework/info_keys.h"
#include "framework/plugin_info.h"
#include "framework/presets/program_slot.h"

namespace mppi {

void PluginInternal::add_owned_param(const ParamPtr& param) {
    add_owned(param);
    add_param(*param);
}

// Null when the parameter is of another kind; the index itself is not checked.
MidiModParam* PluginInternal::get_mod_param(int owned_index) const {
    return dynamic_cast<MidiModParam*>(owned_[owned_index].get());
}

void PluginInternal::store_param_values(ProgramSlot& program) {
    program.set_nbr_params(static_cast<int>(owned_.size()));
    for (int index = 0; index < program.get_nbr_params(); ++index) {
        program.set_value(index, owned_[index]->get_nrm_val());
    }
}

void PluginInternal::update_lfo_tempo() {
    for (FullLfoParamBase* lfo : lfos_) {
        lfo->update_tempo();
    }
}

std::string PluginInternal::get_reg_path() const {
    return PluginInfo::get_instance().get_maker_name() + "/" + get_str_info(info_key::plugin_name);
}

void PluginInternal::clear() {
    items_.clear();
    lfos_.clear();
    params_.clear();
    // Released last, once no list of plain pointers can still refer to an owned parameter.
    owned_.clear();
}

} // namespace mppi
