/*
 * Drives the plug-in that create_plugin() builds, from the host's side. The constructor hands it a
 * small DSP, the recorder and a bank of two programs, and listens to its calls to the host.
 * Packets go in as event blocks through the dispatcher; what the plug-in sends back passes
 * take_events() into sent_, which process() empties.
 */
#include "tests/support/midi_plugin.h"

#include "framework/vst2/create_plugin.h"
#include "tests/support/test_plugin.h"

#include <algorithm>
#include <array>
#include <bit>

namespace test {

using vst2::VstMidiEvent;

// events_ has its full size before an address is taken, because growing it later would leave
// block_ with stale pointers. Two packets give a block of 2, 0 and two addresses.
HostEvents::HostEvents(const Packets& packets) : events_(packets.size()), block_{std::ssize(packets), 0} {
    for (std::size_t i = 0; i < packets.size(); ++i) {
        events_[i].type = VstMidiEvent::midi_type;
        events_[i].byteSize = sizeof(VstMidiEvent);
        std::ranges::copy(std::bit_cast<std::array<std::uint8_t, 4>>(packets[i]), events_[i].midiData);
        block_.push_back(reinterpret_cast<std::intptr_t>(&events_[i]));
    }
}

std::intptr_t HostEvents::send(const ScriptedHost& host) {
    return host.dispatch(vst2::Opcode::process_events, 0, 0, block_.data());
}

class MidiPlugin::Dsp final : public SilentDsp {
public:
    explicit Dsp(MidiPlugin& owner) : owner_(owner) {}

    void init() override {
        for (int i = 0; i < nbr_params; ++i) {
            add_owned_param(std::make_unique<LinearParam>("Param " + std::to_string(i)));
        }
        init_settings();

        mppi::MidiMgr& midi = *get_host()->get_midi_mgr();
        midi.reset_bindings();
        midi.load_options("Test Plug-in");
        // Whatever an earlier test has left in the registry.
        midi.use_options().set_nrpn_mode(mppi::NrpnMode::standard);
        midi.use_options().set_autobind_mode(mppi::AutobindMode::continuous);
    }

    int get_nbr_params() const override { return nbr_params; }
    // The value is only noted for the test; no parameter changes.
    void set_mod_value(int index, float value) override { owner_.mod_values.emplace_back(index, value); }
    void set_param_values(const mppi::ProgramSlot& program) override {
        for (int i = 0; i < nbr_params; ++i) {
            use_param(i).set_nrm_val(program.get_value(i));
        }
    }

private:
    MidiPlugin& owner_;
};

MidiPlugin::MidiPlugin() {
    mppi::PluginParts parts;
    parts.dsp = std::make_unique<Dsp>(*this);
    parts.midi_receiver = &recorder;
    parts.bank = make_bank({make_program("Zero", std::vector(nbr_params, 0.0F)),
                            make_program("Half", std::vector(nbr_params, 0.5F))});
    // Taken before the parts move into the plug-in, since parts.dsp is empty afterwards.
    dsp_ = parts.dsp.get();

    host.recording = false;
    host.on_call = [this](const ScriptedHost::Call& call) {
        if (call.opcode == vst2::HostOpcode::process_events) {
            take_events(*static_cast<const vst2::VstEvents*>(call.ptr));
        }
    };
    host.load([&parts](vst2::HostCallback callback) {
        return mppi::create_plugin(callback, std::move(parts), "Data").release()->getAeffect();
    });
}

Packets MidiPlugin::process() {
    std::array<float, 1> left{};
    std::array<float, 1> right{};
    // One frame is enough to run a block. Messages sent since the previous call are returned too,
    // as sent_ is not cleared beforehand.
    host.process(left, right);
    return std::exchange(sent_, {});
}

void MidiPlugin::take_events(const vst2::VstEvents& events) {
    ++nbr_event_calls;
    for (const VstMidiEvent* event : std::span(&events.events[0], events.numEvents)) {
        // Other event types, sizes and offsets within the block are dropped, though the call has
        // been counted.
        if (event->type == VstMidiEvent::midi_type && event->byteSize == sizeof *event &&
            event->deltaFrames == 0) {
            sent_.push_back(std::bit_cast<mppi::midi::Packet>(event->midiData));
        }
    }
}

} // namespace test
