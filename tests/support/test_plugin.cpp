/*
 * Builds a plug-in from a watched DSP and editor, so that tests can see and disturb what the
 * framework does to them. The constructor makes both objects inside `parts` and keeps references
 * to them; load() then hands `parts` over, while the references go on pointing to the same
 * objects. The watched operations call `on_enter` before their own work, so a hook from throw_in()
 * makes them fail with nothing yet changed.
 */
#include "tests/support/test_plugin.h"

#include "framework/vst2/create_plugin.h"
#include "tests/support/temp_folder.h"

#include <stdexcept>

namespace test {
namespace {

class SteppedParam final : public LinearParam {
public:
    using LinearParam::LinearParam;

    bool is_stepped() const override { return true; }
};

// Puts a new part in `owner`, which knows it only by its base class, and returns it by its own
// type. The reference is taken before the pointer moves away, and stays good for as long as the
// object lives.
template <class Part, class Base>
Part& make_part(std::unique_ptr<Base>& owner) {
    auto part = std::make_unique<Part>();
    Part& reference = *part;
    owner = std::move(part);
    return reference;
}

} // namespace

EntryHook throw_in(std::string_view operation) {
    // The hook keeps a view, not a copy, so the text of `operation` must outlive it, as a literal
    // does.
    return [operation](std::string_view entered) {
        if (entered == operation) {
            throw std::runtime_error("Thrown by the test");
        }
    };
}

TestDsp::TestDsp() : input_buses{mppi::IoBus(2)} {
    input_buses[0].set_channel_name(0, "Left");
    input_buses[0].set_channel_name(1, "Right");
}

void TestDsp::init() {
    on_enter("init");
    // The parameters must be added in the order of the Param enum, whose values serve as their
    // indices.
    add_owned_param(std::make_unique<LinearParam>("Gain"));
    add_owned_param(std::make_unique<LinearParam>("Tone of quite a long name"));
    add_owned_param(std::make_unique<SteppedParam>("Switch", 0, 1));
    // Runs downwards through 2, 1, 0, -1 and -2, which makes its 5 steps.
    add_owned_param(std::make_unique<SteppedParam>("Mode", 2, -2));
    for (int i = 0; i < nbr_params; ++i) {
        use_param(i).init(0, i);
    }
    init_settings();
}

double TestDsp::get_num_info(std::string_view key) const {
    // What a test put in `numbers` wins over the fixed answers of SilentDsp.
    const auto found = numbers.find(key);
    return found != numbers.end() ? found->second : SilentDsp::get_num_info(key);
}

std::string TestDsp::get_str_info(std::string_view key) const {
    const auto found = strings.find(key);
    return found != strings.end() ? found->second : SilentDsp::get_str_info(key);
}

void TestDsp::set_program_name(std::string_view name) {
    on_enter("set_program_name");
    name_.store(name);
}

void TestDsp::set_param_values(const mppi::ProgramSlot& program) {
    on_enter("set_param_values");
    for (int i = 0; i < nbr_params; ++i) {
        use_param(i).set_nrm_val(program.get_value(i));
    }
}

void TestDsp::get_param_values(mppi::ProgramSlot& program) {
    on_enter("get_param_values");
    store_param_values(program);
}

void TestDsp::apply_bank(basic::LockFreeBuffer<mppi::BankManager>& banks) {
    // Keeps only the bank's address, so a test must not read through it once the buffer is gone.
    applied_bank = &banks.read();
    ++banks_applied;
}

void TestDsp::set_host_tempo(float bpm) {
    tempo = bpm;
    ++tempo_changes;
}

bool TestDsp::process_replacing(float* const* outputs, const float* const* inputs, int frames, bool) {
    on_enter("process_replacing");
    for (int channel = 0; channel < 2; ++channel) {
        for (int frame = 0; frame < frames; ++frame) {
            // The normalized value is the factor itself: with the gain at 0.25, a sample of 0.8
            // becomes 0.2.
            outputs[channel][frame] = inputs[channel][frame] * use_param(gain).get_nrm_val();
        }
    }
    return false;
}

mppi::EditorSize TestGui::get_size() const {
    on_enter("get_size");
    return {320, 200};
}

int TestGui::open(void* parent) {
    on_enter("open");
    return parent != nullptr ? 0 : -1;
}

void TestGui::update_param(int index, float value, mppi::Priority priority) {
    // at() throws for an index of `max_params` or more. The value and its priority are two
    // separate relaxed stores, so another thread may see one new and the other still old.
    values.at(index).store(value, std::memory_order_relaxed);
    priorities.at(index).store(priority, std::memory_order_relaxed);
}

mppi::ProgramSlot make_program(std::string_view name, const std::vector<float>& values) {
    mppi::ProgramSlot program;
    program.set_name(name);
    // The number comes first, since the loop below takes its end from it.
    program.set_nbr_params(static_cast<int>(values.size()));
    for (int i = 0; i < program.get_nbr_params(); ++i) {
        program.set_value(i, values[i]);
    }
    return program;
}

mppi::BankManager make_bank(const std::vector<mppi::ProgramSlot>& programs) {
    mppi::BankManager bank(static_cast<int>(programs.size()));
    for (int i = 0; i < bank.get_nbr_programs(); ++i) {
        bank.set_program(i, programs[i]);
    }
    return bank;
}

Bytes to_bytes(const basic::SerializableInterface& object) {
    Bytes bytes(object.get_size());
    object.write(bytes);
    return bytes;
}

// `parts` is declared before `dsp` and `gui`, so it exists by the time their initializers fill it.
// Changing the order of the members would break this.
TestPlugin::TestPlugin() : dsp(make_part<TestDsp>(parts.dsp)), gui(make_part<TestGui>(parts.gui)) {
    parts.bank = make_bank({make_program("Zero", std::vector(TestDsp::nbr_params, 0.0F)),
                            make_program("Quarter", std::vector(TestDsp::nbr_params, 0.25F)),
                            make_program("Half", std::vector(TestDsp::nbr_params, 0.5F))});
}

void TestPlugin::load() {
    host.load([this](vst2::HostCallback callback) {
        // Moving `parts` empties it, so load() is for a single use. release() leaves `plugin` a
        // plain pointer, which this class does not delete.
        plugin = mppi::create_plugin(callback, std::move(parts), "Data").release();
        return plugin->getAeffect();
    });
    host.take_edits();
}

void TestPlugin::load_order(std::string_view order) const {
    // The folder goes when this method returns or throws, so the file exists only for the time
    // that load_file() needs it.
    const TempFolder folder;
    const std::string path = folder.file("order.cfg.txt");
    write_file(path,
               "Test_Plug_in_config_section = { parameter_reorder_map = { " + std::string(order) + " } }");
    if (dsp.get_setting_mgr()->load_file(path) != 0) {
        throw std::runtime_error("The display order did not load");
    }
}

} // namespace test
