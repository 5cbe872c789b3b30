/*
 * Runs the effect without a real host. FakeHost answers what the effect asks from the rig's
 * HostAnswers, while EffectRig sets parameters, loads programs and sends signals through in
 * blocks. The host is linked first, then come init(), the default state, the settings and at last
 * the rate with its reset, so that rendering begins with the settings in force. The answers are
 * kept by reference, and a test may change them between two renders.
 */
#include "tests/effect/effect_rig.h"

#include "framework/info_keys.h"
#include "framework/midi/midi_dev_sel_dispatcher.h"
#include "framework/midi/midi_mgr.h"
#include "framework/plugin_cmd_interface.h"
#include "framework/presets/program_slot.h"
#include "presets/factory_programs.h"

#include <algorithm>
#include <stdexcept>

namespace test {
namespace {

using mppi::Priority;

// Only the questions about tempo, connections and MIDI get an answer that a test can choose. The
// rest refuse, do nothing or return something empty.
class FakeHost final : public mppi::HostDspInterface, public mppi::PluginCmdInterface {
public:
    FakeHost(const HostAnswers& answers, VeltraneDsp& effect) : answers_(answers) {
        midi_.init(effect, effect, devices_, *this);
    }

    double get_num_info(std::string_view key) const override {
        // Any key other than can_tempo gets 0.
        return key == mppi::info_key::can_tempo && answers_.can_tempo ? 1 : 0;
    }
    // The left channel always counts as connected; only the right one can be missing.
    bool is_input_connected(int, int channel) const override { return channel == 0 || answers_.stereo_in; }
    bool is_output_connected(int, int channel) const override { return channel == 0 || answers_.stereo_out; }
    mppi::MidiMgr* get_midi_mgr() const override { return answers_.has_midi ? &midi_ : nullptr; }

    int init(int) override { return 0; }
    void get_time_info(mppi::HostTimeInfo&) const override {}
    bool test_priority(int, Priority) const override { return false; }
    bool take_priority(int, Priority) override { return false; }
    void release_priority(int, Priority) override {}
    bool set_and_automate_param(int, float, Priority) override { return false; }
    bool set_param(int, float, Priority) override { return false; }
    bool automate_param(int, float) override { return false; }
    void send_bank(const mppi::BankManager&) override {}
    std::string get_data_dir() const override { return {}; }
    mppi::ParamReorder* get_param_reorder() const override { return nullptr; }
    int start_bkg_task() override { return -1; }
    void stop_bkg_task() override {}

private:
    // Must outlive this host. In EffectRig `host` is declared before `effect`, so it is destroyed
    // after it.
    const HostAnswers& answers_;
    mppi::MidiDevSelDispatcher devices_;
    // Mutable because the const get_midi_mgr() hands out a non-const pointer.
    mutable mppi::MidiMgr midi_;
};

} // namespace

EffectRig::EffectRig(Bare) {
    effect.set_host(std::make_unique<FakeHost>(host, effect));
}

EffectRig::EffectRig(Settings settings) : EffectRig(Bare{}) {
    effect.init();
    effect.set_default_state();
    set(settings);
    // Comes after the settings because its reset makes them the starting point.
    set_rate(48000);
}

void EffectRig::set(Settings settings) {
    for (const auto& [index, value] : settings) {
        effect.use_param(index).set_nat_val(value);
    }
}

void EffectRig::load(std::string_view program_name) {
    const auto found =
        std::ranges::find(presets::factory_programs, program_name, &presets::FactoryProgram::name);
    if (found == presets::factory_programs.end()) {
        throw std::invalid_argument("No such factory program");
    }
    mppi::ProgramSlot program;
    program.set_nbr_params(ParamIndex::count);
    // Fills in every parameter, so a program replaces whatever set() did before it.
    for (int index = 0; index < ParamIndex::count; ++index) {
        program.set_value(index, found->values[index]);
    }
    effect.set_param_values(program);
}

void EffectRig::set_rate(float rate) {
    effect.set_sample_rate(rate);
    effect.reset();
}

StereoSignal EffectRig::render(const StereoSignal& in, int block_len) {
    const int length = static_cast<int>(in[0].size());
    // A sample the effect did not write still shows `untouched`, which is how tests tell an output
    // left alone from a silent one.
    StereoSignal out{Signal(length, untouched), Signal(length, untouched)};
    for (int start = 0; start < length; start += block_len) {
        // A host without a right input passes null for it. Both outputs are passed even when the
        // right one counts as unconnected.
        const float* const inputs[] = {&in[0][start], host.stereo_in ? &in[1][start] : nullptr};
        float* const outputs[] = {&out[0][start], &out[1][start]};
        // The last block takes what is left: 1000 samples in blocks of 333 end with a block of 1.
        effect.process_replacing(outputs, inputs, std::min(block_len, length - start), false);
    }
    return out;
}

Signal EffectRig::render(const Signal& in, int block_len) {
    return render(StereoSignal{in, in}, block_len)[0];
}

} // namespace test
