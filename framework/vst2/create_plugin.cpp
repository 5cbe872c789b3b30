/*
 * Assembles a plug-in in a fixed order: the object itself, the adapters that need a reference to
 * it, the links between DSP and GUI, and then initialisation and program 0.
 */
#include "framework/vst2/create_plugin.h"

#include "framework/vst2/vst2_host_adapters.h"

#include <utility>

namespace mppi {
namespace {

template <class Adapter>
std::unique_ptr<Adapter> make_adapter(Vst2WinPlugin& plugin) {
    auto adapter = std::make_unique<Adapter>();
    adapter->set_plugin(plugin);
    return adapter;
}

} // namespace

std::unique_ptr<Vst2WinPlugin> create_plugin(vst2::HostCallback callback, PluginParts parts,
                                             std::string_view data_dir_name) {
    // Taken before `parts` is moved from; the objects stay where they are, so both remain usable.
    // The DSP is required, the GUI optional.
    DspInterface& dsp = *parts.dsp;
    GuiInterface* gui = parts.gui.get();
    auto plugin = std::make_unique<Vst2WinPlugin>(callback, std::move(parts));

    dsp.set_host(make_adapter<HostDspVst2Win>(*plugin));
    if (gui != nullptr) {
        gui->set_host(make_adapter<HostGuiVst2Win>(*plugin));
        dsp.set_gui(gui);
        gui->set_dsp(&dsp);
    }

    plugin->set_data_dir_name(data_dir_name);
    plugin->init();
    plugin->set_default_state();
    plugin->setProgram(0);
    return plugin;
}

} // namespace mppi
