// Plays arbitrary events to the plug-in, while its modes and its learn target change.

#include "tests/support/midi_plugin.h"

#include <cstdlib>
#include <set>

namespace {

using test::MidiPlugin;

/// Four bytes: a message and its detune, or, with a status of 0 to 3, something that the user does.
void run_step(MidiPlugin& plugin, std::span<const std::uint8_t, 4> step) {
    mppi::MidiMgr& mgr = plugin.mgr();
    const int param = step[1] % (MidiPlugin::nbr_params + 2) - 1;
    switch (step[0]) {
    case 0:
        mgr.set_learn_target(param);
        break;
    case 1:
        mgr.use_options().set_nrpn_mode(mppi::NrpnMode{step[1] % 2});
        mgr.use_options().set_autobind_mode(mppi::AutobindMode{step[2] % 2});
        break;
    case 2:
        mgr.unbind_param(param);
        break;
    case 3:
        // Feedback, looped back.
        plugin.host.set_program(step[1] % 2);
        plugin.play(plugin.process());
        break;
    default:
        test::HostEvents events({{step[0], step[1], step[2]}});
        events[0].detune = static_cast<std::int8_t>(step[3]);
        events.send(plugin.host);
        break;
    }
}

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MidiPlugin plugin;
    plugin.selector().select_out(0);
    for (std::span rest(data, size); rest.size() >= 4; rest = rest.subspan(4)) {
        run_step(plugin, rest.first<4>());
    }

    for (const auto& [index, value] : plugin.mod_values) {
        require(index == MidiPlugin::nbr_params && value >= 0 && value <= 1);
    }
    std::set<mppi::CtrlKey> keys;
    for (int param = 0; param <= MidiPlugin::nbr_params; ++param) {
        if (const auto key = plugin.mgr().find_ctrl_for_param(param)) {
            // Whatever was learned is the parameter's alone, and a settings file can name it.
            const mppi::CtrlId ctrl = mppi::split_ctrl_key(*key);
            mppi::CtrlId read_back;
            require(keys.insert(*key).second);
            require(mppi::parse_ctrl_name(mppi::build_ctrl_key_name(ctrl), read_back) == 0 &&
                    read_back == ctrl);
        }
    }
    return 0;
}
