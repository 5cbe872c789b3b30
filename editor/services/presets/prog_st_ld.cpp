/*
 * Moves sounds between the DSP, the bank and the host, and mixes two of them for a fade. A fade
 * opens with begin_fade(); each morph() then builds a whole program for its position and hands it
 * to the host with the same ProgramFade, until end_fade(). The three pointers are used without a
 * check, so they must be set first.
 */
#include "editor/services/presets/prog_st_ld.h"

#include "framework/dsp_interface.h"
#include "framework/host_gui_interface.h"
#include "framework/params/normalized_param_interface.h"
#include "framework/presets/bank_manager.h"

namespace mppi {
namespace {

float interpolate(float from, float to, double position) {
    // The difference is rounded, so the line alone could end beside its target.
    return position >= 1 ? to : static_cast<float>((to - from) * position + from);
}

} // namespace

ProgramSlot ProgStLdInterface::capture_current() const {
    ProgramSlot program;
    program.set_name(dsp_->get_program_name());
    dsp_->get_param_values(program);
    return program;
}

ProgramSlot ProgStLdInterface::load_program(int index) const {
    return bank_->use_program(index);
}

void ProgStLdInterface::store_program(int index, const ProgramSlot& program) {
    bank_->set_program(index, program);
    // Follows the change of the bank, so that what the host gets already holds the new program.
    host_->send_bank(*bank_);
}

ProgramFade ProgStLdInterface::begin_fade() {
    return host_->begin_fade(Priority::preset_fade);
}

void ProgStLdInterface::end_fade(ProgramFade& fade) {
    host_->end_fade(fade);
}

bool ProgStLdInterface::morph(const ProgramSlot& from, const ProgramSlot& to, double position,
                              ProgramFade& fade) {
    ProgramSlot mix;
    // Set here because do_morph() is only asked for the values and the data.
    mix.set_name(to.get_name());
    do_morph(mix, from, to, position);
    return host_->apply_fade_step(mix, Priority::preset_fade, fade);
}

void ProgStLdInterface::apply_to_dsp(const ProgramSlot& program) {
    dsp_->set_program_name(program.get_name());
    dsp_->set_param_values(program);
}

void ProgStLdDefault::do_morph(ProgramSlot& target, const ProgramSlot& from, const ProgramSlot& to,
                               double position) {
    // Starting from a copy of the target settles the stepped parameters and those that `from` is
    // too short to hold, so the loop can pass over them.
    target = to;
    for (int i = 0; i < to.get_nbr_params(); ++i) {
        const NormalizedParamInterface& param = get_dsp()->use_param(i);
        if (!param.is_in_program()) {
            target.set_value(i, 0);
        } else if (!param.is_stepped() && i < from.get_nbr_params()) {
            // Going from 0.2 to 0.6, position 0.25 gives 0.3.
            target.set_value(i, interpolate(from.get_value(i), to.get_value(i), position));
        }
    }
}

} // namespace mppi
