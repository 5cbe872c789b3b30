#include "tests/support/allocation_counter.h"
#include "tests/support/fake_system.h"
#include "tests/support/test_plugin.h"

#include <gtest/gtest.h>

#include <xmmintrin.h>

#include <climits>
#include <cmath>
#include <cstring>

namespace {

using mppi::Priority;
using test::TestDsp;
using vst2::Opcode;
using vst2::VstParameterProperties;
namespace info_key = mppi::info_key;

class HostEntries : public testing::Test, public test::TestPlugin {
protected:
    float process_one_frame() {
        float left = 1;
        float right = 1;
        host.process({&left, 1}, {&right, 1});
        return left;
    }
};

TEST_F(HostEntries, FixedAnswers) {
    load();
    const std::pair<int, std::intptr_t> cases[] = {
        {22, 0x4E764566}, {25, 1}, {35, 1},    {49, 0x140}, {52, 0},
        {53, 1},          {57, 0}, {58, 2400}, {-1, 0},     {999, 0},
    };
    for (const auto& [opcode, answer] : cases) {
        EXPECT_EQ(host.dispatch(static_cast<Opcode>(opcode)), answer) << "opcode " << opcode;
    }
    const std::pair<const char*, std::intptr_t> capabilities[] = {
        {"receiveVstEvents", -1},  {"sendVstMidiEvent", -1},
        {"receiveVstTimeInfo", 1}, {"hasCorvanaExtensions", 0xbeef0000},
        {"receivevsttimeinfo", 0},
    };
    for (const auto& [capability, answer] : capabilities) {
        EXPECT_EQ(host.send_text(Opcode::can_do, capability), answer) << capability;
    }
    EXPECT_EQ(host.get_text(Opcode::get_vendor_string), "Quarvel");
    EXPECT_EQ(host.get_text(Opcode::get_effect_name), "Test Plug-in");
}

TEST_F(HostEntries, RecordAndNamesFollowTheDspsAnswers) {
    dsp.strings = {{"plugin_category", "Instrument"}, {"plugin_name_display", "Shown"}};
    dsp.numbers = {{"plugin_version", 2.07}, {"force_chunk_storage", 1}};
    load();
    EXPECT_EQ(host.effect().flags, 0x131);
    EXPECT_EQ(host.dispatch(Opcode::get_plug_category), 2);
    EXPECT_EQ(host.dispatch(Opcode::get_vendor_version), 0x207);
    EXPECT_EQ(host.get_text(Opcode::get_product_string), "Maker Test Plug-in 2.07");
    EXPECT_EQ(host.get_text(Opcode::get_effect_name), "Shown");
}

TEST_F(HostEntries, NoOpcodeTripsOverANullPointerOrAWildIndex) {
    load();
    for (int opcode = 2; opcode < 80; ++opcode) {
        for (const int index : {INT_MIN, -1, 0, 7, 27, INT_MAX}) {
            host.dispatch(static_cast<Opcode>(opcode), index, index);
        }
    }
    EXPECT_EQ(host.get_params(), std::vector(4, 0.0F));
}

TEST_F(HostEntries, OpcodesThatAnswerInTheHostsBufferFailWithoutOne) {
    load();
    const struct {
        Opcode opcode;
        int index;
        std::intptr_t value;
    } cases[] = {
        {Opcode::get_program_name, 0, 0},
        {Opcode::get_param_label, 0, 0},
        {Opcode::get_param_display, 0, 0},
        {Opcode::get_param_name, 0, 0},
        {Opcode::editor_get_rect, 0, 0},
        {Opcode::get_chunk, 0, 0},
        {Opcode::get_chunk, 1, 0},
        {Opcode::get_program_name_indexed, 0, 0},
        {Opcode::get_input_properties, 0, 0},
        {Opcode::get_output_properties, 0, 0},
        {Opcode::get_effect_name, 0, 0},
        {Opcode::get_vendor_string, 0, 0},
        {Opcode::get_product_string, 0, 0},
        {Opcode::get_parameter_properties, 0, 0},
        {Opcode::vendor_specific, static_cast<int>(Opcode::get_param_display), 0},
        {Opcode::vendor_specific, static_cast<int>(Opcode::string_to_parameter), 0},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(host.dispatch(row.opcode, row.index, row.value, nullptr, 0.25F), 0)
            << static_cast<int>(row.opcode) << " " << row.index;
    }
}

TEST_F(HostEntries, IndexOutOfRangeWritesNothing) {
    load();
    host.set_program(1);
    const std::pair<Opcode, int> first_out_of_range[] = {
        {Opcode::get_param_name, 4},           {Opcode::get_param_label, 4},
        {Opcode::get_param_display, 4},        {Opcode::string_to_parameter, 4},
        {Opcode::get_parameter_properties, 4}, {Opcode::get_program_name_indexed, 3},
        {Opcode::get_input_properties, 2},     {Opcode::get_output_properties, 2},
    };
    for (const auto& [opcode, count] : first_out_of_range) {
        for (const int index : {-1, count}) {
            const std::string untouched = "50" + std::string(254, ' ');
            std::string buffer = untouched;
            EXPECT_EQ(host.dispatch(opcode, index, 0, buffer.data()), 0) << static_cast<int>(opcode);
            EXPECT_EQ(buffer, untouched);
        }
    }
    for (const int index : {-1, 4}) {
        host.set_param(index, 1);
        EXPECT_EQ(host.get_param(index), 0);
        EXPECT_EQ(host.dispatch(Opcode::can_be_automated, index), 1);
        host.set_program(index);
    }
    EXPECT_EQ(host.get_program(), 1);
    EXPECT_EQ(host.get_params(), std::vector(4, 0.25F));
}

TEST_F(HostEntries, TextsKeepTheirLengthsAndFitBuffersThatAreJustLongEnough) {
    load();
    host.send_text(Opcode::set_program_name, "White skin black leather");
    const std::pair<Opcode, std::string> cases[] = {
        {Opcode::get_program_name_indexed, "White skin black leather"},
        {Opcode::get_program_name, "White skin black leather"},
        {Opcode::get_param_name, "Gain"},
        {Opcode::get_param_label, "Hz"},
        {Opcode::get_param_display, "0"},
        {Opcode::get_product_string, "Maker Test Plug-in 1.40"},
    };
    for (const auto& [opcode, text] : cases) {
        std::vector<char> buffer(text.size() + 1, '#');
        host.dispatch(opcode, 0, 0, buffer.data());
        EXPECT_EQ(buffer.data(), text);
    }
    EXPECT_EQ(host.get_text(Opcode::get_param_name, TestDsp::tone), "Tone of quite a long n");
    EXPECT_EQ(dsp.get_program_name(), "White skin black leather");
}

TEST_F(HostEntries, WriteReachesSoundEditorAndProgramWithinZeroToOne) {
    load();
    const std::pair<float, float> cases[] = {{0.75F, 0.75F}, {NAN, 0.75F}, {-3, 0}, {INFINITY, 1}};
    for (const auto& [written, expected] : cases) {
        host.set_param(TestDsp::gain, written);
        EXPECT_EQ(process_one_frame(), expected) << written;
        EXPECT_EQ(gui.values[TestDsp::gain], expected);
        host.set_program(1);
        host.set_program(0);
        EXPECT_EQ(host.get_param(TestDsp::gain), expected);
    }
    EXPECT_EQ(host.take_edits(), test::Lines{}) << "the host's own writes are not told back to it";
}

TEST_F(HostEntries, DisplayOrderAppliesOnceInEachDirection) {
    load();
    load_order("1 2 0 3");
    EXPECT_EQ(host.get_text(Opcode::get_param_name, 2), "Gain");
    EXPECT_EQ(host.send_text(Opcode::string_to_parameter, "50", 2), 1);
    EXPECT_EQ(host.send_text(Opcode::string_to_parameter, "loud", 2), 0);
    EXPECT_EQ(host.dispatch(Opcode::string_to_parameter, 2), 1);
    EXPECT_EQ(process_one_frame(), 0.5F);
    EXPECT_EQ(host.get_params(), (std::vector<float>{0, 0, 0.5F, 0}));

    gui_host().set_and_automate_param(TestDsp::gain, 1, Priority::gesture);
    EXPECT_EQ(host.take_edits(), (test::Lines{"begin 2", "2 = 1"}));
}

TEST_F(HostEntries, ParameterPropertiesTellRampsSwitchesAndRangesApart) {
    load();
    const struct {
        int param, flags, min, max;
        const char* short_label;
    } cases[] = {
        {TestDsp::tone, 64, 0, 0, "Tone of"},
        {TestDsp::toggle, 1, 0, 0, "Switch"},
        {TestDsp::mode, 2, -2, 2, "Mode"},
    };
    for (const auto& expected : cases) {
        VstParameterProperties properties;
        std::memset(&properties, 1, sizeof properties);
        ASSERT_EQ(host.dispatch(Opcode::get_parameter_properties, expected.param, 0, &properties), 1);
        EXPECT_EQ(properties.flags, expected.flags);
        EXPECT_EQ(properties.minInteger, expected.min);
        EXPECT_EQ(properties.maxInteger, expected.max);
        EXPECT_STREQ(properties.shortLabel, expected.short_label);
        EXPECT_EQ(properties.largeStepFloat, 0);
        EXPECT_EQ(properties.displayIndex, 0x101);
    }
}

TEST_F(HostEntries, VendorExtensionConvertsWithoutChangingTheParameter) {
    load();
    const struct {
        int conversion;
        std::intptr_t param;
        float value;
        const char* text;
        std::intptr_t answer;
        const char* result;
    } cases[] = {
        {7, 0, 0.25F, "", 0xbeef, "25"}, {7, 0, 9, "", 0xbeef, "100"},
        {7, 0, NAN, "", 0, ""},          {7, -1, 0, "", 0, ""},
        {7, 1LL << 32, 0, "", 0, ""},    {27, 1, 0, "25", 0xbeef, "0.25"},
        {27, 0, 0, "", 0xbeef, ""},      {27, 1, 0, "", 0, ""},
        {27, 0, 0, "nan", 0, "nan"},     {8, 0, 0, "", 0, ""},
    };
    for (const auto& row : cases) {
        char text[256];
        std::strcpy(text, row.text);
        EXPECT_EQ(host.dispatch(Opcode::vendor_specific, row.conversion, row.param, text, row.value),
                  row.answer)
            << "row " << &row - cases;
        EXPECT_STREQ(text, row.result);
    }
    EXPECT_EQ(host.get_params(), std::vector(4, 0.0F));
}

TEST_F(HostEntries, PinsAreNumberedThroughTheBuses) {
    dsp.input_buses.insert(dsp.input_buses.begin(), mppi::IoBus(1));
    host.mono_input = true;
    load();
    EXPECT_EQ(host.effect().numInputs, 3);
    EXPECT_EQ(host.effect().numOutputs, 2);

    vst2::VstPinProperties pin{};
    ASSERT_EQ(host.dispatch(Opcode::get_input_properties, 0, 0, &pin), 1);
    EXPECT_EQ(pin.flags, 1);
    ASSERT_EQ(host.dispatch(Opcode::get_input_properties, 2, 0, &pin), 1);
    EXPECT_EQ(pin.flags, 3);
    EXPECT_STREQ(pin.label, "Right");

    EXPECT_FALSE(dsp_host().is_input_connected(1, 0)) << "pin 1";
    EXPECT_TRUE(dsp_host().is_input_connected(1, 1)) << "pin 2";
    EXPECT_FALSE(dsp_host().is_input_connected(0, 1)) << "no such channel";
    EXPECT_TRUE(dsp_host().is_output_connected(0, 1));
}

TEST_F(HostEntries, StartingGivesTheRateAndClearsTheAudio) {
    load();
    host.start(96000);
    EXPECT_EQ(dsp.sample_rate, 96000);
    EXPECT_EQ(dsp.resets, 3);
    EXPECT_EQ(host.dispatch(Opcode::can_be_automated, TestDsp::mode), 1);
}

TEST_F(HostEntries, OnlyAValidTempoThatHasChangedReachesTheDsp) {
    host.has_time_info = false;
    load();
    process_one_frame();
    host.has_time_info = true;
    process_one_frame();
    EXPECT_EQ(dsp.tempo_changes, 0);
    EXPECT_EQ(dsp_host().get_num_info(info_key::can_tempo), 0);

    for (const double tempo : {120.0, 120.0, 133.25}) {
        host.tempo = tempo;
        process_one_frame();
    }
    EXPECT_EQ(dsp.tempo_changes, 2);
    EXPECT_EQ(dsp.tempo, 133.25F);
    EXPECT_EQ(dsp_host().get_num_info(info_key::can_tempo), 1);
    host.tempo.reset();
    EXPECT_EQ(dsp_host().get_num_info(info_key::can_tempo), 1) << "once true, it stays true";
}

TEST_F(HostEntries, AudioThreadTakesOnlyTheLatestBank) {
    load();
    process_one_frame();
    dsp.banks_applied = 0;
    int editor_told = 0;
    gui.on_enter = [&](std::string_view operation) { editor_told += operation == "bank_changed"; };

    gui_host().send_bank(mppi::BankManager(5));
    dsp_host().send_bank(mppi::BankManager(6));
    EXPECT_EQ(dsp.applied_bank->get_nbr_programs(), 3) << "the bank in use is left alone";
    process_one_frame();
    process_one_frame();
    EXPECT_EQ(dsp.banks_applied, 1);
    EXPECT_EQ(dsp.applied_bank->get_nbr_programs(), 6);
    EXPECT_EQ(editor_told, 1);
    host.close();
}

TEST_F(HostEntries, WhatMayComeOnTheAudioThreadAllocatesNothing) {
    host.tempo = 100;
    host.recording = false;
    load();
    host.send_text(Opcode::set_program_name, "A name that is too long for a short string");

    const test::AllocationCounter allocations;
    process_one_frame();
    host.set_param(TestDsp::gain, 0.5F);
    host.get_param(TestDsp::gain);
    host.set_program(1);
    host.set_program(0);
    dsp_host().set_and_automate_param(TestDsp::tone, 1, Priority::midi);
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(HostEntries, HostSeesNeitherAnExceptionNorAChangedRoundingMode) {
    load();
    for (const std::string_view operation : {"process_replacing", "set_param_values", "get_param_values"}) {
        unsigned mode_inside = _MM_ROUND_DOWN;
        dsp.on_enter = [&](std::string_view entered) {
            mode_inside = _MM_GET_ROUNDING_MODE();
            test::throw_in(operation)(entered);
        };
        _MM_SET_ROUNDING_MODE(_MM_ROUND_UP);
        process_one_frame();
        host.set_program(1);
        host.get_chunk(true);
        const unsigned mode_after = _MM_GET_ROUNDING_MODE();
        _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
        EXPECT_EQ(mode_inside, _MM_ROUND_NEAREST);
        EXPECT_EQ(mode_after, _MM_ROUND_UP);
    }
    dsp.on_enter = test::throw_in("nothing");
    host.set_program(2);
    EXPECT_EQ(host.get_param(0), 0.5F) << "a load that threw does not block the next";
}

TEST_F(HostEntries, HostThatCallsBackDuringCreationFindsNothingHalfBuilt) {
    dsp.on_enter = [this](std::string_view) { dsp_host().get_num_info(info_key::can_tempo); };
    int callbacks = 0;
    host.on_call = [&](const test::ScriptedHost::Call&) {
        ++callbacks;
        host.get_param(TestDsp::mode);
        host.get_text(Opcode::get_param_display, TestDsp::mode);
    };
    load();
    host.on_call = nullptr;
    EXPECT_GE(callbacks, 3);
}

TEST_F(HostEntries, InfoQueries) {
    load();
    for (const auto& [steps, step] : {std::pair{0, 0.0}, {1, 0.0}, {4, 0.25}}) {
        host.quantization = steps;
        EXPECT_EQ(dsp_host().get_num_info(info_key::param_quantization), step);
    }
    EXPECT_EQ(gui_host().get_str_info(info_key::interface_standard), "VST 2.0");
    EXPECT_EQ(gui_host().get_str_info("other"), "");
    EXPECT_EQ(dsp_host().get_num_info("other"), 0);
}

TEST_F(HostEntries, DataFolderIsInsideThePluginsFolder) {
    load();
    const struct {
        std::optional<std::string> host_answer;
        const char* module;
        const char* folder;
    } cases[] = {
        {"C:\\VST\\", "", "C:\\VST\\Data"},
        {"C:\\VST\\fx.DLL", "", "C:\\VST\\Data"},
        {"", "D:\\Own\\fx.dll", "D:\\Own\\Data"},
        {std::nullopt, "D:\\Own\\fx.dll", "D:\\Own\\Data"},
        {std::nullopt, "", ""},
    };
    for (const auto& row : cases) {
        host.directory = row.host_answer;
        test::set_module_file_name(row.module);
        EXPECT_EQ(gui_host().get_data_dir(), row.folder);
    }
}

} // namespace
