/*
 * Works the preset section of the real editor, in both skins, by mouse, typed text and clock, and
 * compares the parameters that the host reads with the factory sounds. Pressing a memory button
 * starts a fade to that memory's sound, which moves in steps as wait() runs the clock. Tests then
 * interrupt it by closing the editor, changing the host's program or editing a parameter. A
 * parameter that the user takes over leaves the fade, while the others go on to the target. The
 * last tests carry the memories through bank files and check the boxes shown on failure.
 */
#include "effect/param_index.h"
#include "framework/dsp_interface.h"
#include "framework/params/normalized_param_interface.h"
#include "framework/presets/bank_file.h"
#include "presets/factory_programs.h"
#include "tests/editor/services/services_rig.h"
#include "tests/support/fake_system.h"
#include "tests/support/full_disk.h"
#include "tests/support/test_plugin.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using sys::SimpleMessageBox;
using test::Lines;
using Sound = std::vector<float>;

/// Memories whose factory sounds lie far apart in the amount.
constexpr int simple_up = 0;
constexpr int simple_down = 1;
constexpr int fly_high = 3;

Sound factory_sound(int program) {
    const auto& values = presets::factory_programs[program].values;
    return {values.begin(), values.end()};
}

// Where a linear fade has the amount at `position`, 0 being the start and 1 the end: from 0.2 to a
// memory with 0.6, position 0.75 gives 0.5.
float amount_between(float from, int memory, double position) {
    return static_cast<float>(from + (factory_sound(memory)[ParamIndex::amount] - from) * position);
}

class PresetMemories : public test::ServicesTest {
protected:
    PresetMemories() {
        host.directory = "C:\\Plug-ins";
        start();
    }

    void press(int memory) const { click(skin.presets.memory_buttons[memory].placement); }
    // The mode falls back to loading after one press, so it has to be clicked for each store. A
    // fade that is running goes on.
    void store(int memory) const {
        click(skin.presets.mode.placement);
        press(memory);
    }
    Sound recall(int memory) const {
        press(memory);
        // Outlasts the default fade of one second. With a longer time set, the sound returned
        // would still be on its way.
        wait(1.2);
        return host.get_params();
    }
    /// A quick drag, which the knob follows on after it is let go.
    void flick(int index) const {
        window().press(grip_of(index));
        window().move_by({});
        wait(0.02);
        window().move_by({0, -30});
        window().release();
    }
    /// Moves the clock a millisecond at a time to the next step of a fade that moves the amount.
    void wait_for_step() const {
        const float before = amount();
        for (int ms = 0; amount() == before; ++ms) {
            // Twice the tenth of a second between two steps. A fatal failure leaves just this
            // helper, and the calling test goes on.
            ASSERT_LT(ms, 200) << "no step";
            window().run_for(0.001);
        }
    }
    /// Press, one move, and release, at one reading of the clock.
    void quick_drag(int index) const {
        window().press(grip_of(index));
        window().move_by({});
        window().move_by({0, -30});
        window().release();
    }
    void set_fade_time(const std::string& text) const { type(skin.presets.fade_box.placement, text); }
    const std::string& fade_text() const { return text_at(skin.presets.fade_box.placement); }
    float amount() const { return host.get_param(ParamIndex::amount); }

    /// Every parameter but the tempo at one value.
    Sound play(float value) const {
        wait(0.6);
        for (int index = ParamIndex::dry_wet; index < ParamIndex::count; ++index) {
            host.set_param(index, value);
        }
        wait(0.6);
        // Read back rather than built from `value`, so that the tempo, which the loop passes over,
        // is included as it stands.
        return host.get_params();
    }

    void load_bank(const std::string& path) {
        dialogs.choose_file(path);
        click(skin.presets.load_button.placement);
    }
    void save_bank(const std::string& path) {
        dialogs.choose_file(path);
        click(skin.presets.save_button.placement);
    }
    std::string write_bank(const char* name, int nbr_programs, int nbr_values) const {
        std::string path = folder.file(name);
        // `nbr_values` need not match the plug-in's parameters, which is how a file is made that
        // loading must refuse.
        const mppi::ProgramSlot program = test::make_program("Other", Sound(nbr_values, 0.25F));
        mppi::write_bank_file(path, test::make_bank(std::vector(nbr_programs, program)));
        return path;
    }
};

TEST_P(PresetMemories, StartWithTheFirstFactoryProgramsAndRecallThemExactly) {
    for (int memory = skins::nbr_memory_buttons - 1; memory >= 0; --memory) {
        // Moves the sound away first, so that a recall that did nothing would be noticed.
        play(0.9F);
        EXPECT_EQ(recall(memory), factory_sound(memory)) << memory;
        EXPECT_EQ(host.get_text(vst2::Opcode::get_program_name), presets::factory_programs[memory].name);
        EXPECT_EQ(static_cast<float>(control(ParamIndex::amount).get_value()), amount());
    }
    // A recall changes the sound and name of the host's current program but does not select
    // another.
    EXPECT_EQ(host.get_program(), 0);
}

TEST_P(PresetMemories, EachStoresTheSoundOnceWithoutChangingIt) {
    std::vector<Sound> sounds;
    for (int memory = 0; memory < skins::nbr_memory_buttons; ++memory) {
        // Each memory gets its own value, from 1/9 for the first to 8/9 for the eighth, so a
        // mix-up shows when they are recalled.
        sounds.push_back(play(static_cast<float>(memory + 1) / 9));
        store(memory);
        wait(0.3);
        EXPECT_EQ(host.get_params(), sounds.back());
        EXPECT_EQ(control_at(skin.presets.mode.placement)->get_value(), 0);
    }
    // Storing changes no parameter, so the host must not have been told of an edit.
    EXPECT_EQ(host.take_edits(), Lines{});
    for (int memory = 0; memory < skins::nbr_memory_buttons; ++memory) {
        EXPECT_EQ(recall(memory), sounds[memory]) << memory;
    }

    // The programs that the host lists are another bank.
    process();
    // The block processed just before lets a bank that was handed to the audio thread arrive. If
    // the stored memories replaced the host's programs, this one would no longer be the factory
    // sound.
    host.set_program(simple_down);
    EXPECT_EQ(host.get_params(), factory_sound(simple_down));
}

TEST_P(PresetMemories, FadeGlidesSwitchesSteppedValuesAtOnceAndEnds) {
    set_fade_time("10");
    const Sound from = play(1.0F / 3);
    const Sound to = factory_sound(fly_high);
    const auto is_stepped = [](int i) {
        return i == ParamIndex::lfo_waveform || i == ParamIndex::delay_routing;
    };

    press(fly_high);
    for (const double position : {0.25, 0.5, 0.75}) {
        wait(2.5);
        for (int i = 0; i < ParamIndex::count; ++i) {
            // The fade takes a hundred steps in ten seconds, so a value may lag by one step, a
            // hundredth of the way, which 0.012 allows for. Stepped values must be at the target
            // from the first check on.
            EXPECT_NEAR(host.get_param(i), is_stepped(i) ? to[i] : std::lerp(from[i], to[i], position), 0.012)
                << i << " at " << position;
        }
    }
    wait(3.5);
    EXPECT_EQ(host.get_params(), to);

    const auto is_amount = [](const std::string& edit) { return edit.starts_with("2 = "); };
    // Taking the edits also empties the list, so the check a second later sees just what came
    // after the fade's end.
    EXPECT_NEAR(std::ranges::count_if(host.take_edits(), is_amount), 100, 10) << "ten steps a second";
    wait(1);
    EXPECT_EQ(host.take_edits(), Lines{});
}

TEST_P(PresetMemories, RunningFadeCanBeStoredRedirectedAndHurried) {
    constexpr int spare = 7;
    set_fade_time("10");
    const float start = amount();
    press(simple_down);
    wait(5);
    const float stored = amount();
    // Stores the sound in mid-fade without stopping the fade: 5 and then 2.5 seconds out of 10 put
    // the amount at 0.75 of the way.
    store(spare);
    wait(2.5);
    const float redirected = amount();
    EXPECT_NEAR(redirected, amount_between(start, simple_down, 0.75), 0.01);

    press(fly_high);
    // Step by step, because a first fade that still ran would pull the other way now and then.
    for (int step = 1; step <= 200; ++step) {
        // A hundredth of a second is a thousandth of the ten-second fade, so after 200 rounds the
        // amount is a fifth of the way.
        wait(0.01);
        ASSERT_NEAR(amount(), amount_between(redirected, fly_high, step * 0.001), 0.01);
    }

    set_fade_time("0");
    // Long enough for one more step, which finds the time used up and sets the target.
    wait(0.12);
    EXPECT_EQ(host.get_params(), factory_sound(fly_high));
    EXPECT_EQ(recall(spare)[ParamIndex::amount], stored);
}

TEST_P(PresetMemories, ClosingTheEditorDuringAFadeGivesTheMemorysSound) {
    // Makes the amount the parameter that the value box writes when text is typed further down.
    touch(ParamIndex::amount);
    press(simple_down);
    wait(0.3);
    close();
    // Closing does not freeze the fade where it is but jumps to its end, 0.7 seconds early.
    EXPECT_EQ(host.get_params(), factory_sound(simple_down));

    ASSERT_TRUE(open());
    wait(2);
    EXPECT_EQ(host.get_params(), factory_sound(simple_down));
    EXPECT_EQ(fade_text(), "1");

    // What the user took over from the fade stays as the user left it.
    press(fly_high);
    wait(0.3);
    type(skin.edit.value_box.placement, "-1000");
    const float typed = amount();
    close();
    Sound expected = factory_sound(fly_high);
    expected[ParamIndex::amount] = typed;
    EXPECT_EQ(host.get_params(), expected);

    // Nor may a running fade outlive the plug-in.
    ASSERT_TRUE(open());
    press(simple_up);
    wait(0.3);
    // No expectation follows: it is enough that destroying the plug-in with a fade under way does
    // not crash.
    host.close();
}

TEST_P(PresetMemories, HostsProgramChangeEndsAFadeWithoutTouchingTheNewProgram) {
    constexpr int clown = 9;
    constexpr int elsewhere = 10;
    const Sound mine = factory_sound(20);
    const Sound banked = factory_sound(30);
    const struct {
        const char* change;
        std::function<void()> make;
        std::string name;
        Sound values;
    } cases[] = {
        {"selected", [&] { host.set_program(clown); }, presets::factory_programs[clown].name,
         factory_sound(clown)},
        {"program loaded", [&] { host.set_chunk(test::to_bytes(test::make_program("Mine", mine)), true); },
         "Mine", mine},
        {"bank loaded",
         [&] {
             const mppi::ProgramSlot program = test::make_program("Banked", banked);
             host.set_chunk(test::to_bytes(test::make_bank(std::vector(40, program))), false);
         },
         "Banked", banked},
    };
    // The order matters. The first row selects `clown` and each row ends there, so the single
    // program is loaded into that slot. The bank holds the same program 40 times, so whichever
    // slot is current shows it.
    for (const auto& row : cases) {
        press(fly_high);
        wait(0.3);
        row.make();
        wait(1.2);
        EXPECT_EQ(host.get_params(), row.values) << row.change;
        EXPECT_EQ(host.get_text(vst2::Opcode::get_program_name), row.name) << row.change;

        // Leaving the program and coming back reads the stored copy, which would reveal a fade
        // that had written into the bank.
        host.set_program(elsewhere);
        host.set_program(clown);
        EXPECT_EQ(host.get_params(), row.values) << row.change << ", selected again";
        EXPECT_EQ(host.get_text(vst2::Opcode::get_program_name), row.name)
            << row.change << ", selected again";
    }
}

TEST_P(PresetMemories, ParameterThatTheUserTakesOverDuringAFadeStaysWhereTheUserLeftIt) {
    set_fade_time("3");
    touch(ParamIndex::amount);
    const struct {
        const char* hand;
        std::function<void()> take_over;
    } cases[] = {
        {"knob held to the end", [&] { hold_and_drag(ParamIndex::amount, 30); }},
        {"knob let go during the fade", [&] { drag(ParamIndex::amount, 30); }},
        {"value typed", [&] { type(skin.edit.value_box.placement, "-1000"); }},
    };
    for (const auto& row : cases) {
        play(0.5F);
        press(fly_high);
        wait(0.5);
        row.take_over();
        const float left_at = amount();
        // If the user's value happened to be the target, the checks below could not tell a
        // take-over from a finished fade.
        EXPECT_NE(left_at, factory_sound(fly_high)[ParamIndex::amount]) << row.hand;

        wait(2.6);
        Sound expected = factory_sound(fly_high);
        expected[ParamIndex::amount] = left_at;
        EXPECT_EQ(host.get_params(), expected) << row.hand;
        EXPECT_EQ(static_cast<float>(control(ParamIndex::amount).get_value()), left_at) << row.hand;
        // The first row still holds the button down; letting go must not move the value either.
        window().release();
        wait(1);
        EXPECT_EQ(amount(), left_at) << row.hand;
    }
}

TEST_P(PresetMemories, QuickEditBetweenTwoStepsOfAFadeStaysWhereTheUserLeftIt) {
    touch(ParamIndex::amount);
    const pengui::Point knob = grip_of(ParamIndex::amount);
    const struct {
        const char* edit;
        std::function<void()> make;
    } cases[] = {
        {"knob flicked", [&] { flick(ParamIndex::amount); }},
        {"knob double-clicked to the middle",
         [&] {
             window().double_click(knob);
             EXPECT_EQ(amount(), 0.5F);
         }},
        {"value typed", [&] { type(skin.edit.value_box.placement, "-1000"); }},
    };
    for (const auto& row : cases) {
        play(0.9F);
        press(fly_high);
        // Falls between the steps at 0.3 and 0.4 seconds, so the next step comes after the edit
        // has begun.
        wait(0.33);
        row.make();
        // Past the fade's end, and past the glide that a knob makes after it is let go.
        wait(1.2);
        const float left_at = amount();
        EXPECT_NE(left_at, factory_sound(fly_high)[ParamIndex::amount]) << row.edit;

        wait(1);
        Sound expected = factory_sound(fly_high);
        expected[ParamIndex::amount] = left_at;
        EXPECT_EQ(host.get_params(), expected) << row.edit;
        EXPECT_EQ(static_cast<float>(control(ParamIndex::amount).get_value()), left_at) << row.edit;
    }
}

TEST_P(PresetMemories, PressJustAfterAStepLeavesTheParameterWhereItWasAtThePress) {
    const mppi::NormalizedParamInterface& tempo = gui().get_dsp()->use_param(ParamIndex::tempo);
    // In beats per minute for the tempo, whose spin steps by one.
    const auto tempo_or_value = [&](int index, float value) {
        return index == ParamIndex::tempo ? tempo.conv_nrm_to_nat(value) : value;
    };
    const struct {
        const char* control;
        int index;
        std::function<pengui::Point()> point;
        double step;
    } cases[] = {
        {"knob", ParamIndex::amount, [&] { return grip_of(ParamIndex::amount); }, 0},
        {"fader", ParamIndex::dry_wet, [&] { return grip_of(ParamIndex::dry_wet); }, 0},
        {"spin", ParamIndex::tempo, [&] { return tempo_up_arrow(); }, 1},
    };
    for (const auto& row : cases) {
        for (const double delay : {0.0, 0.002, 0.005, 0.01}) {
            SCOPED_TRACE(testing::Message() << row.control << " pressed " << delay << " s after a step");
            play(0.9F);
            // play() leaves the tempo alone, so it is set here to give the spin a known start away
            // from the target.
            host.set_param(ParamIndex::tempo, tempo.conv_nat_to_nrm(150));
            wait(0.6);
            press(fly_high);
            wait(0.3);
            wait_for_step();
            // wait_for_step() returns within a millisecond of a step, so `delay` decides how old
            // that step is at the press.
            window().run_for(delay);
            const double at_press = tempo_or_value(row.index, host.get_param(row.index));
            // The point is asked for now, not when the table is built, because a grip may move
            // along with the fading value.
            window().press(row.point());
            window().run_for(0.08);
            window().release();

            wait(1.2);
            const float left_at = host.get_param(row.index);
            // The mouse did not move, so knob and fader keep the value of the press, while the
            // spin adds its one beat per minute.
            EXPECT_NEAR(tempo_or_value(row.index, left_at), at_press + row.step, 1e-4);
            Sound expected = factory_sound(fly_high);
            expected[row.index] = left_at;
            EXPECT_EQ(host.get_params(), expected);
            wait(1);
            EXPECT_EQ(host.get_param(row.index), left_at);
            EXPECT_EQ(static_cast<float>(control(row.index).get_value()), left_at);
        }
    }
}

TEST_P(PresetMemories, DragAtOneReadingOfTheClockEndsAsItWouldWithoutAFade) {
    touch(ParamIndex::amount);
    play(0.9F);
    press(fly_high);
    wait(0.33);
    const float start = amount();
    quick_drag(ParamIndex::amount);
    wait(1.2);
    const float faded = amount();
    Sound expected = factory_sound(fly_high);
    expected[ParamIndex::amount] = faded;
    EXPECT_EQ(host.get_params(), expected);

    // The same drag from the same start, now with no fade running, gives the value to compare
    // with.
    host.set_param(ParamIndex::amount, start);
    wait(0.6);
    quick_drag(ParamIndex::amount);
    wait(1.2);
    EXPECT_EQ(faded, amount());
    EXPECT_GT(faded, start);
}

TEST_P(PresetMemories, LateStepTakesBackWhatTheHostWroteMeanwhile) {
    set_fade_time("3");
    play(0.9F);
    press(fly_high);
    wait(0.5);
    // The editor's thread is busy.
    test::advance_clock(0.6);
    // Host writes, unlike a user's edits, do not take a parameter out of the fade, so the steps
    // that come late overwrite both.
    host.set_param(ParamIndex::amount, 0.1F);
    host.set_param(ParamIndex::dry_wet, 0.1F);
    wait(3);
    EXPECT_EQ(host.get_params(), factory_sound(fly_high));
}

TEST_P(PresetMemories, HostsNextWriteAfterAFadeEndsIsTaken) {
    const struct {
        const char* end;
        std::function<void()> make;
        bool closes = false;
    } cases[] = {
        {"last step", [&] { wait(1.03); }},
        {"editor closed", [&] { wait(0.3), close(); }, true},
        {"program changed", [&] { wait(0.3), host.set_program(5); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.end);
        play(0.9F);
        press(fly_high);
        row.make();
        // Nothing of the fade may be left to undo this write, neither at once nor within the
        // second that follows.
        host.set_param(ParamIndex::amount, 0.1F);
        EXPECT_EQ(amount(), 0.1F);
        if (row.closes) {
            ASSERT_TRUE(open());
        }
        wait(1);
        EXPECT_EQ(amount(), 0.1F);
        EXPECT_EQ(static_cast<float>(control(ParamIndex::amount).get_value()), 0.1F);
    }
}

TEST_P(PresetMemories, EditJustBeforeAMemoryIsPressedFadesWithTheRest) {
    touch(ParamIndex::amount);
    const struct {
        const char* edit;
        std::function<void()> make;
    } cases[] = {
        {"value typed", [&] { type(skin.edit.value_box.placement, "555"); }},
        {"knob flicked, and still gliding", [&] { flick(ParamIndex::amount); }},
    };
    for (const auto& row : cases) {
        play(0.9F);
        row.make();
        ASSERT_NE(amount(), factory_sound(simple_down)[ParamIndex::amount]) << row.edit;
        // The edit came before the press, so it does not count as a take-over: the amount fades
        // with the others, and a glide still under way must not pull it off the target.
        press(simple_down);
        wait(1.2);
        EXPECT_EQ(host.get_params(), factory_sound(simple_down)) << row.edit;
        EXPECT_EQ(static_cast<float>(control(ParamIndex::amount).get_value()), amount()) << row.edit;
    }
}

TEST_P(PresetMemories, RecallLeavesTheHostsTempoAlone) {
    host.tempo = 150;
    process();
    poll();
    recall(simple_down);
    process();
    // The recalled sound has a tempo of its own, but the editor's time unit must keep the host's.
    EXPECT_EQ(gui().get_time_unit().get_tempo(), 150);
}

TEST_P(PresetMemories, FadeTimeIsTypedOrDragged) {
    pengui::ControlInterface& pot = *control_at(skin.presets.fade_time.placement);
    EXPECT_EQ(fade_text(), "1");
    // The pot is logarithmic: its position is log10(1 + seconds) / 2. One second gives 0.150515, 9
    // give 0.5 and 99 give 1. Typing 2.5 gives 0.272034, so rounding affects the text shown and
    // not the time kept.
    EXPECT_NEAR(pot.get_value(), 0.150515, 1e-6);

    const struct {
        const char* typed;
        const char* shown;
        double position;
    } cases[] = {{"2.5", "3", 0.272034}, {"soon", "0", 0},   {"150", "99", 1},
                 {"-3", "0", 0},         {" 9 s", "9", 0.5}, {"nan", "0", 0}};
    // Times are held between 0 and 99, and text that gives no number counts as 0.
    for (const auto& row : cases) {
        set_fade_time(row.typed);
        EXPECT_EQ(fade_text(), row.shown) << row.typed;
        EXPECT_NEAR(pot.get_value(), row.position, 1e-6) << row.typed;
    }
    // Halves round up after even and odd numbers alike: 0.5 shows 1, 1.5 shows 2 and 2.5 shows 3.
    for (int whole = 0; whole < 99; ++whole) {
        set_fade_time(std::to_string(whole) + ".5");
        EXPECT_EQ(fade_text(), std::to_string(whole + 1));
    }

    set_fade_time("0");
    window().press(pot.get_position() + pengui::Point{0, -2});
    window().move_by({});
    window().move_by({400, -400});
    wait(2);
    window().release();
    EXPECT_EQ(fade_text(), "99");
}

TEST_P(PresetMemories, BankFileCarriesThemToAnotherInstance) {
    const Sound mine = play(1.0F / 9);
    store(5);
    // The name has no extension; with filter 1 chosen the file is written as mine.pbk, which is
    // what gets loaded below.
    dialogs.choose_file(folder.file("mine"), 1);
    click(skin.presets.save_button.placement);

    host.close();
    start();
    load_bank(folder.file("mine.pbk"));
    EXPECT_EQ(take_boxes(), Lines{});
    EXPECT_EQ(host.get_params(), factory_sound(0));
    EXPECT_EQ(recall(5), mine);
    EXPECT_EQ(recall(6), factory_sound(6));

    using namespace std::string_literals;
    ASSERT_EQ(dialogs.file_dialogs.size(), 2);
    const sys::FileSelectorImpl& saving = dialogs.file_dialogs[0];
    EXPECT_TRUE(saving.save);
    EXPECT_EQ(saving.title, "Save preset bank");
    // The suffix s keeps the whole literal; taken as a plain C string it would end at the first
    // null character.
    EXPECT_EQ(saving.filter_text, "All files\0*.*\0Quarvel plug-in preset bank (*.pbk)\0*.pbk\0\0"s);
    EXPECT_TRUE(saving.initial_folder.starts_with("C:\\Plug-ins\\")) << saving.initial_folder;
    EXPECT_FALSE(dialogs.file_dialogs[1].save);
    EXPECT_EQ(dialogs.file_dialogs[1].title, "Load preset bank");
}

TEST_P(PresetMemories, BadBankFileShowsItsCodeAndChangesNothing) {
    const std::string cut = write_bank("cut.pbk", 8, 12);
    // Cut off after 300 bytes, so the file begins as a bank but ends before its eight programs do.
    test::write_file(cut, test::read_file(cut).substr(0, 300));
    const std::string foreign = folder.file("foreign.pbk");
    test::write_file(foreign, "This is no bank at all");

    const std::pair<std::string, const char*> cases[] = {{folder.file("missing.pbk"), "-1002"},
                                                         {cut, "-1009"},
                                                         {foreign, "-1010"},
                                                         {write_bank("nine.pbk", 9, 12), "-1011"},
                                                         {write_bank("narrow.pbk", 8, 11), "-1012"}};
    // Eight programs of twelve values would fit; nine programs or eleven values are each refused
    // with a code of their own.
    for (const auto& [path, code] : cases) {
        load_bank(path);
        EXPECT_EQ(take_boxes(), Lines{"Error: Can't load bank file\n" + path + "\n\nCode " + code});
    }

    // A dialog that is cancelled or fails is passed over in silence.
    click(skin.presets.load_button.placement);
    dialogs.fail_file_dialog();
    click(skin.presets.load_button.placement);
    EXPECT_EQ(take_boxes(), Lines{});
    EXPECT_EQ(recall(simple_down), factory_sound(simple_down));
}

TEST_P(PresetMemories, SavingOverwritesOnlyWithConsentAndRoom) {
    const std::string path = folder.file("old.pbk");
    const std::string question = "Conflict: " + path + "\nalready exists. Overwrite ?";
    test::write_file(path, "precious");

    // A box that fails counts as a refusal, just like the answer no, and the file is left alone.
    for (const auto answer : {SimpleMessageBox::Answer::no, SimpleMessageBox::Answer::failed}) {
        dialogs.answer_box(answer);
        save_bank(path);
        EXPECT_EQ(dialogs.boxes.at(0).buttons, SimpleMessageBox::Buttons::ok_cancel);
        EXPECT_EQ(dialogs.boxes.at(0).default_button, 1);
        EXPECT_EQ(take_boxes(), Lines{question});
    }
    {
        // Leaves too little room for the bank until the closing brace. The failed save must keep
        // the old file's content and not leave a half-written one.
        const test::FullDisk full(100);
        save_bank(path);
    }
    EXPECT_EQ(take_boxes(), (Lines{question, "Error: Can't save bank file\n" + path + "\n\nCode -1008"}));
    EXPECT_EQ(test::read_file(path), "precious");

    // With room again and no refusal queued, the question is accepted and the bank replaces the
    // old content.
    save_bank(path);
    EXPECT_EQ(take_boxes(), Lines{question});
    EXPECT_TRUE(test::read_file(path).starts_with("QVPB"));
}

INSTANTIATE_FOR_BOTH_SKINS(PresetMemories);

} // namespace
