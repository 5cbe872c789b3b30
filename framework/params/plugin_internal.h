#pragma once

#include "foundation/shared_ptr.h"
#include "framework/dsp_interface.h"
#include "framework/params/full_lfo_param_base.h"
#include "framework/params/midi_mod_param.h"
#include "framework/params/normalized_param_interface.h"
#include "framework/params/time_unit.h"

#include <span>
#include <string>
#include <vector>

namespace mppi {

/// The part of a DSP that keeps its parameters, its LFOs and its tempo. The lists are filled by the DSP's
/// init() and emptied by its deinit(); in between, any thread may read them.
class PluginInternal : public virtual DspInterface {
public:
    using ParamPtr = qrv::mem::SharedPtr<NormalizedParamInterface>;

    /// Keeps the parameter alive until clear().
    void add_owned(const ParamPtr& param) { owned_.push_back(param); }
    /// Gives the parameter the next index.
    void add_param(NormalizedParamInterface& param) { params_.push_back(&param); }
    /// add_owned() and add_param().
    void add_owned_param(const ParamPtr& param);

    int get_nbr_params() const override { return static_cast<int>(params_.size()); }
    const NormalizedParamInterface& get_param(int index) const { return *params_[index]; }
    NormalizedParamInterface& use_param(int index) override { return *params_[index]; }
    /// The owned parameter of that number if it takes modulation, else null.
    MidiModParam* get_mod_param(int owned_index) const;

    /// Stores the values of the owned parameters.
    void store_param_values(ProgramSlot& program) override;

    void add_lfo(FullLfoParamBase& lfo) { lfos_.push_back(&lfo); }
    std::span<FullLfoParamBase* const> get_lfos() const { return lfos_; }
    /// Call it on the audio thread after the tempo changed.
    void update_lfo_tempo();

    /// Anything else that the DSP wants to keep a list of. Not owned.
    void add_item(void* item) { items_.push_back(item); }
    std::span<void* const> get_items() const { return items_; }

    TimeUnit& get_time_unit() { return time_unit_; }

    /// Where the plug-in's options are in the registry.
    std::string get_reg_path() const;

    /// Empties the lists and releases the owned parameters.
    void clear();

private:
    std::vector<ParamPtr> owned_;
    std::vector<NormalizedParamInterface*> params_;
    std::vector<FullLfoParamBase*> lfos_;
    std::vector<void*> items_;
    TimeUnit time_unit_;
};

} // namespace mppi
