#include "tests/support/fake_system.h"
#include "tests/support/test_plugin.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

namespace {

using mppi::Priority;
using test::Bytes;
using test::make_bank;
using test::make_program;
using test::TestDsp;
using test::to_bytes;
using vst2::Opcode;
using Values = std::vector<float>;

constexpr bool preset = true;
constexpr bool bank = false;

class Programs : public testing::Test, public test::TestPlugin {};

Bytes cut_short(Bytes bytes) {
    bytes.pop_back();
    return bytes;
}

TEST_F(Programs, ChangeReachesDspEditorAndHostAndLeavesTheParametersFree) {
    load();
    host.set_program(2);
    EXPECT_EQ(host.get_params(), Values(4, 0.5F));
    EXPECT_EQ(dsp.get_program_name(), "Half");
    EXPECT_EQ(gui.values[TestDsp::mode], 0.5F);
    EXPECT_EQ(gui.priorities[TestDsp::mode], Priority::program);
    EXPECT_EQ(host.take_calls(vst2::HostOpcode::update_display).size(), 1);
    EXPECT_TRUE(gui_host().test_priority(TestDsp::mode, Priority::lowest));
}

TEST_F(Programs, FadeMovesWhatNoWriterAboveItWroteAfterItBegan) {
    load();
    const auto step = make_program("Fade", {0.75F, 0.75F, 7, NAN});
    const auto next_step = make_program("Fade", {1, 1, 1, 1});
    const struct {
        const char* writer;
        std::function<void()> write_tone;
        bool leaves_the_fade;
    } cases[] = {
        {"the editor's gesture",
         [&] {
             gui_host().take_priority(TestDsp::tone, Priority::gesture);
             gui_host().set_and_automate_param(TestDsp::tone, 0.25F, Priority::gesture);
             gui_host().release_priority(TestDsp::tone, Priority::gesture);
         },
         true},
        {"the editor's reset",
         [&] { gui_host().set_and_automate_param(TestDsp::tone, 0.25F, Priority::lowest); }, true},
        {"the host", [&] { host.set_param(TestDsp::tone, 0.25F); }, false},
        {"MIDI", [&] { dsp_host().set_and_automate_param(TestDsp::tone, 0.25F, Priority::midi); }, false},
    };
    for (const auto& row : cases) {
        ASSERT_TRUE(host.set_chunk(to_bytes(make_program("Zero", Values(4, 0))), preset));
        // A value typed just before the fade begins does not keep the fade away.
        gui_host().set_and_automate_param(TestDsp::gain, 0.5F, Priority::gesture);
        auto fade = gui_host().begin_fade(Priority::preset_fade);
        row.write_tone();
        host.take_edits();

        ASSERT_TRUE(gui_host().apply_fade_step(step, Priority::preset_fade, fade)) << row.writer;
        const test::Lines all = {"0 = 0.75", "1 = 0.75", "2 = 1", "3 = 0"};
        const test::Lines all_but_tone = {"0 = 0.75", "2 = 1", "3 = 0"};
        EXPECT_EQ(host.take_edits(), row.leaves_the_fade ? all_but_tone : all) << row.writer;
        EXPECT_EQ(host.get_text(Opcode::get_program_name), "Fade") << row.writer;
        host.set_param(TestDsp::gain, 0);
        EXPECT_EQ(host.get_param(TestDsp::gain), 0.75F) << row.writer << ": the fade holds it";

        ASSERT_TRUE(gui_host().apply_fade_step(next_step, Priority::preset_fade, fade)) << row.writer;
        EXPECT_EQ(host.get_param(TestDsp::tone), row.leaves_the_fade ? 0.25F : 1) << row.writer;
        EXPECT_EQ(host.get_param(TestDsp::gain), 1) << row.writer;
    }
}

TEST_F(Programs, FadeHoldsHoweverLongUntilItEndsAndThenLetsGoOfWhatItStillHolds) {
    load();
    auto fade = gui_host().begin_fade(Priority::preset_fade);
    test::advance_clock(5);
    host.set_param(TestDsp::gain, 0.9F);
    EXPECT_NE(host.get_param(TestDsp::gain), 0.9F) << "a late step";
    gui_host().take_priority(TestDsp::tone, Priority::gesture);

    for (int twice = 0; twice < 2; ++twice) {
        gui_host().end_fade(fade);
        host.set_param(TestDsp::gain, 0.9F);
        host.set_param(TestDsp::tone, 0.9F);
        EXPECT_EQ(host.get_param(TestDsp::gain), 0.9F);
        EXPECT_NE(host.get_param(TestDsp::tone), 0.9F) << "the user's hold stays";
    }
}

TEST_F(Programs, StepThatAProgramChangeOverlapsLeavesAWriteAfterTheChangeWhereItIs) {
    load();
    host.set_program(1);
    auto fade = gui_host().begin_fade(Priority::preset_fade);
    bool changed = false;
    dsp.on_enter = [&](std::string_view entered) {
        // As from another thread, in the middle of the step.
        if (entered == "set_program_name" && !std::exchange(changed, true)) {
            host.set_program(1);
            host.set_param(TestDsp::gain, 0.5F);
        }
    };
    EXPECT_FALSE(gui_host().apply_fade_step(make_program("Fade", {1, 1, 1, 1}), Priority::preset_fade, fade));
    ASSERT_TRUE(changed);
    const Values expected = {0.5F, 0.25F, 0.25F, 0.25F};
    EXPECT_EQ(host.get_params(), expected);
    EXPECT_EQ(host.get_text(Opcode::get_program_name), "Quarter");
    host.set_program(2);
    host.set_program(1);
    EXPECT_EQ(host.get_params(), expected) << "selected again";
}

TEST_F(Programs, ProgramChangeEndsAFadeWithoutAStepOfItInTheNewProgram) {
    load();
    const auto loaded = make_program("Loaded", {0.75F, 0.75F, 1, 0.75F});
    const struct {
        const char* change;
        std::function<void()> make;
        const char* name;
        Values values;
    } cases[] = {
        {"selection", [&] { host.set_program(2); }, "Half", Values(4, 0.5F)},
        {"selection of the faded program", [&] { host.set_program(1); }, "Fade", Values(4, 1)},
        {"program chunk",
         [&] { host.set_chunk(to_bytes(loaded), preset); },
         "Loaded",
         {0.75F, 0.75F, 1, 0.75F}},
        {"bank chunk",
         [&] {
             host.set_chunk(to_bytes(make_bank({loaded, loaded, loaded})), bank);
         },
         "Loaded",
         {0.75F, 0.75F, 1, 0.75F}},
    };
    for (const auto& row : cases) {
        host.set_program(1);
        mppi::ProgramFade fade = gui_host().begin_fade(Priority::preset_fade);
        ASSERT_TRUE(
            gui_host().apply_fade_step(make_program("Fade", {1, 1, 1, 1}), Priority::preset_fade, fade));
        row.make();
        host.take_edits();

        EXPECT_FALSE(
            gui_host().apply_fade_step(make_program("Late", {0, 0, 0, 0}), Priority::preset_fade, fade))
            << row.change;
        EXPECT_EQ(host.get_params(), row.values) << row.change;
        EXPECT_EQ(host.get_text(Opcode::get_program_name), row.name) << row.change;
        EXPECT_EQ(host.take_edits(), test::Lines{}) << row.change;
        EXPECT_TRUE(gui_host().test_priority(TestDsp::gain, Priority::lowest)) << row.change;
    }
}

TEST_F(Programs, ChunksCarryTheStateToAnotherInstance) {
    parts.bank.use_program(1).set_tag(77);
    load();
    host.set_program(1);
    host.send_text(Opcode::set_program_name, "Mine");
    host.set_param(TestDsp::tone, 1);
    dsp.use_param(TestDsp::mode).set_nrm_val(0.75F);
    auto expected = make_program("Mine", {0.25F, 1, 0.25F, 0.75F});
    expected.set_tag(77);
    EXPECT_EQ(host.get_chunk(preset), to_bytes(expected));

    for (const bool is_preset : {preset, bank}) {
        test::TestPlugin other;
        other.load();
        other.host.set_program(1);
        ASSERT_TRUE(other.host.set_chunk(host.get_chunk(is_preset), is_preset));
        EXPECT_EQ(other.host.get_params(), host.get_params());
        EXPECT_EQ(other.gui.values[TestDsp::mode], 0.75F);
        EXPECT_EQ(other.host.get_chunk(bank), host.get_chunk(bank));
    }
}

TEST_F(Programs, RefusedChunkChangesNothing) {
    load();
    const auto good = make_program("New", {1, 1, 1, 1});
    const auto narrow = make_program("New", {1, 1, 1});
    const auto not_a_number = make_program("New", {1, 1, NAN, 1});
    const struct {
        const char* fault;
        Bytes chunk;
        bool is_preset;
    } cases[] = {
        {"null", {}, preset},
        {"program cut short", cut_short(to_bytes(good)), preset},
        {"too few values", to_bytes(narrow), preset},
        {"too many values", to_bytes(make_program("New", {1, 1, 1, 1, 1})), preset},
        {"not a number", to_bytes(not_a_number), preset},
        {"bank cut short", cut_short(to_bytes(make_bank({good, good}))), bank},
        {"no program", Bytes(8), bank},
        {"last program too narrow", to_bytes(make_bank({good, narrow})), bank},
        {"last program not a number", to_bytes(make_bank({good, not_a_number})), bank},
    };
    const Bytes before = host.get_chunk(bank);
    for (const auto& row : cases) {
        EXPECT_FALSE(host.set_chunk(row.chunk, row.is_preset)) << row.fault;
        EXPECT_EQ(host.get_chunk(bank), before) << row.fault;
    }
    Bytes chunk = to_bytes(good);
    EXPECT_EQ(host.dispatch(Opcode::set_chunk, preset, -1, chunk.data()), 0);
    EXPECT_EQ(host.dispatch(Opcode::set_chunk, preset, std::ssize(chunk)), 0);
}

TEST_F(Programs, BankOfAnotherLengthLeavesAsManyProgramsAsTheHostWasTold) {
    load();
    host.set_program(2);
    const auto program = make_program("New", {-1, 2, 0.5F, 1});
    ASSERT_TRUE(host.set_chunk(to_bytes(make_bank({program})), bank));
    EXPECT_EQ(host.get_text(Opcode::get_program_name), "Half");
    host.set_program(0);
    EXPECT_EQ(host.get_params(), (Values{0, 1, 0.5F, 1}));

    ASSERT_TRUE(host.set_chunk(to_bytes(make_bank(std::vector(5, program))), bank));
    EXPECT_EQ(host.get_text(Opcode::get_program_name_indexed, 2), "New");
    EXPECT_EQ(host.get_chunk(bank).size(), 8 + 3 * program.get_size());
}

TEST_F(Programs, NamesFitTheTwentyFiveBytesOfAHostAndStayWhole) {
    constexpr std::string_view longest = "A name of sixty-three characters, the most that a bank can hold";
    constexpr std::size_t host_size = 25;
    constexpr std::size_t guard_size = 8;
    load();
    for (const std::size_t length : {0, 23, 24, 25, 63}) {
        const std::string name(longest.substr(0, length));
        const struct {
            const char* way;
            std::function<void()> give;
        } ways[] = {
            {"set by the host", [&] { host.send_text(Opcode::set_program_name, name); }},
            {"loaded from a bank",
             [&] {
                 const auto program = make_program(name, Values(4, 0.25F));
                 ASSERT_TRUE(host.set_chunk(to_bytes(make_bank({program, program, program})), bank));
             }},
        };
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.way) + ", " + std::to_string(length) + " characters");
            host.set_program(1);
            way.give();
            for (const auto& [opcode, index] :
                 {std::pair(Opcode::get_program_name, 0), std::pair(Opcode::get_program_name_indexed, 1)}) {
                std::array<char, host_size + guard_size> buffer{};
                buffer.fill('#');
                host.dispatch(opcode, index, 0, buffer.data());
                EXPECT_EQ(std::string(buffer.data()), name.substr(0, host_size - 1))
                    << static_cast<int>(opcode);
                EXPECT_EQ(std::string_view(buffer.data(), buffer.size()).substr(host_size),
                          std::string(guard_size, '#'));
            }
            EXPECT_EQ(dsp.get_program_name(), name);

            test::TestPlugin other;
            other.load();
            ASSERT_TRUE(other.host.set_chunk(host.get_chunk(bank), bank));
            other.host.set_program(1);
            EXPECT_EQ(other.dsp.get_program_name(), name) << "a bank keeps the whole name";
        }
    }
}

TEST_F(Programs, NameCallWithoutATextLeavesTheNameAndTheBank) {
    load();
    host.set_program(1);
    host.send_text(Opcode::set_program_name, "Mine");
    const Bytes before = host.get_chunk(bank);
    host.dispatch(Opcode::set_program_name, 0, 0, nullptr);
    EXPECT_EQ(host.get_text(Opcode::get_program_name), "Mine");
    EXPECT_EQ(host.get_chunk(bank), before);
}

TEST_F(Programs, OpaqueDataMakesProgramsTravelAsChunks) {
    for (int i = 0; i < parts.bank.get_nbr_programs(); ++i) {
        parts.bank.use_program(i).set_data_size(2);
    }
    load();
    EXPECT_NE(host.effect().flags & vst2::AEffect::programs_are_chunks, 0);
    auto program = make_program("Data", {1, 1, 1, 1});
    program.set_data_size(2);
    program.set_data_byte(1, 0xAB);
    ASSERT_TRUE(host.set_chunk(to_bytes(program), preset));
    EXPECT_EQ(host.get_chunk(preset), to_bytes(program));
}

TEST_F(Programs, DspsOwnStateTakesThePlaceOfTheBank) {
    auto state = make_program("State", {1});
    dsp.state = &state;
    load();
    EXPECT_EQ(host.get_chunk(bank), to_bytes(state));
    EXPECT_FALSE(host.set_chunk(Bytes(3), bank));

    dsp.use_param(TestDsp::tone).set_nrm_val(1);
    ASSERT_TRUE(host.set_chunk(to_bytes(make_program("Restored", {})), bank));
    EXPECT_STREQ(state.get_name(), "Restored");
    EXPECT_EQ(gui.values[TestDsp::tone], 1) << "the current program follows the DSP";
}

// The hook stands for the audio thread, which changes the program at the worst moment.
TEST_F(Programs, ChangeDuringASaveOrAnotherChangeDamagesNoProgram) {
    load();
    const Bytes before = host.get_chunk(bank);
    int intruder = -1;
    dsp.on_enter = [&](std::string_view) { host.set_program(std::exchange(intruder, -1)); };

    intruder = 2;
    EXPECT_EQ(host.get_chunk(bank), before);

    intruder = 0;
    host.set_program(1);
    EXPECT_EQ(host.get_program(), 0);
    EXPECT_EQ(host.get_params(), Values(4, 0.0F));
    EXPECT_EQ(host.get_chunk(bank), before);
}

} // namespace
