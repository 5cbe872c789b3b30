/*
 * Builds one plug-in instance for a host: make_parts() gathers the DSP, the optional editor, the
 * factory programs and the id, and the framework turns them into a plug-in whose effect record the
 * host receives.
 */
#include "plugin/create_veltrane.h"

#include "effect/veltrane_dsp.h"
#include "foundation/fpu_round_guard.h"
#include "foundation/system.h"
#include "framework/contain_exceptions.h"
#include "framework/plugin_info.h"
#include "framework/presets/bank_container.h"
#include "framework/vst2/create_plugin.h"

#include <stdexcept>
#include <utility>

namespace {

mppi::BankManager read_factory_programs() {
    mppi::BankManager bank;
    const auto resource = sys::get_resource(mppi::bank_resource_type, mppi::host_bank_resource);
    if (mppi::read_bank_mem(resource, bank) != mppi::BankError::none) {
        // Thrown rather than returned, so that no instance starts without its programs;
        // create_veltrane() contains it.
        throw std::runtime_error("create_veltrane() : Cannot read the factory programs.");
    }
    return bank;
}

mppi::PluginParts make_parts(const VeltraneOptions& options) {
    auto dsp = std::make_unique<VeltraneDsp>();
    // Taken before the move below empties `dsp`; the object itself stays at the same address.
    mppi::MidiReceiverInterface* midi_receiver = options.with_midi ? dsp.get() : nullptr;
    return {.dsp = std::move(dsp),
            .gui = options.make_editor ? options.make_editor() : nullptr,
            .midi_receiver = midi_receiver,
            .bank = read_factory_programs(),
            .unique_id = mppi::PluginInfo::get_instance().get_unique_id()};
}

} // namespace

vst2::AEffect* create_veltrane(vst2::HostCallback callback, const VeltraneOptions& options) noexcept {
    return mppi::contain_exceptions([&]() -> vst2::AEffect* {
        // Asked before anything is built, so a host that reports version 0 costs nothing.
        if (vst2::HostLink::get_version(callback) == 0) {
            return nullptr;
        }
        const FpuRoundGuard rounding;
        const auto& info = mppi::PluginInfo::get_instance();
        const std::string data_dir_name = info.get_maker_path() + info.get_format_suffix();
        // Ownership is let go only once the plug-in is complete; an exception before that destroys
        // the parts already made.
        return mppi::create_plugin(callback, make_parts(options), data_dir_name).release()->getAeffect();
    });
}
