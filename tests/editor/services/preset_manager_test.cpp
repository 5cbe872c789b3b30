/*
 * Drives a preset manager with three memories through bare controls, next to a test DSP whose
 * sound and received banks can be read back. BareRig builds the plug-in, a window and a bank
 * resource of two programs; each test then initialises the manager itself, because the resource
 * and the sound at that moment decide what the memories hold. Presses and typed text go straight
 * to the controls' listeners, and run_for() moves the clock for the fades.
 */
#include "editor/services/presets/preset_manager.h"
#include "framework/presets/bank_file.h"
#include "gui_toolkit/controls/push_button.h"
#include "gui_toolkit/controls/text_box.h"
#include "gui_toolkit/core/ctrl_group_item.h"
#include "tests/editor/services/services_rig.h"
#include "tests/support/fake_system.h"
#include "tests/support/test_plugin.h"

#include <gtest/gtest.h>

// What the product's editor does not use or cannot show, with bare controls and a DSP that can be watched.
namespace {

using mppi::PresetManager;
using pengui::NotifyCode;
using test::Lines;

constexpr const char* resource = "two_programs";

mppi::ProgramSlot make_sound(const char* name, float value) {
    return test::make_program(name, {value, value, 0, 0});
}

// Does not derive from testing::Test, so a test can also own one on the heap and destroy it early.
// Members die in reverse order: the window first, the controls before the manager, the plug-in
// last.
struct BareRig {
    BareRig() {
        test::reset_system();
        test::Bytes bytes;
        mppi::write_bank_mem(bytes, test::make_bank({make_sound("First", 0.125F), make_sound("Second", 1)}));
        test::add_resource(mppi::bank_resource_type, resource, bytes);
        plugin.load();
        // Program 1 is "Quarter", with a gain of 0.25, which the tests take as the sound before a
        // recall.
        plugin.host.set_program(1);

        for (pengui::PushButton& button : buttons) {
            controls.memory_buttons.push_back(&button);
            group.add(button);
        }
        group.add(selector);
        window.set_control_root(&group);
        window.open(this);
    }

    // Needs no window, so it also reaches controls that are not in the group, and works while the
    // window is closed.
    static void press(pengui::ControlInterface& button) {
        button.notify_listeners(NotifyCode::button_pressed, nullptr);
    }
    static void enter(pengui::TextBox& box, const char* text) {
        box.set_text(text);
        box.notify_listeners(NotifyCode::text_accepted, nullptr);
    }
    Lines pop_up(const std::string& choice = {}) {
        window.menu.next_choice = choice;
        press(selector);
        return test::describe(window.menu);
    }
    float gain() const { return plugin.host.get_param(test::TestDsp::gain); }

    /// The names in the bank that reaches the audio thread with the next block, if one does.
    Lines take_handed_over() {
        std::array<float, 4> left{};
        std::array<float, 4> right{};
        plugin.host.process(left, right);
        Lines names;
        // Taking the pointer leaves null behind, so a bank is reported once, and a later call
        // without a new one returns no names.
        if (const mppi::BankManager* const bank = std::exchange(plugin.dsp.applied_bank, nullptr)) {
            for (int i = 0; i < bank->get_nbr_programs(); ++i) {
                names.emplace_back(bank->use_program(i).get_name());
            }
        }
        return names;
    }

    test::TestPlugin plugin;
    PresetManager manager{3};
    std::array<pengui::PushButton, 3> buttons;
    pengui::PushButton mode, load, save, fade_pot, selector;
    pengui::TextBox fade_box, name_box;
    mppi::PresetControls controls{{}, mode, load, save, fade_pot, fade_box};
    pengui::CtrlGroupItem group;
    test::FakeWindow window{{100, 100}};
};

class BarePresetManager : public testing::Test, protected BareRig {};

TEST_F(BarePresetManager, HandsTheMemoriesOverAfterEachChange) {
    ASSERT_EQ(manager.init(plugin.gui, nullptr, controls, resource), 0);
    EXPECT_EQ(take_handed_over(), (Lines{"First", "Second", "Quarter"}));

    plugin.host.set_program(2);
    // At 0.5 the mode already stands for storing, so the press puts program 2, "Half", into the
    // first memory.
    mode.set_value(0.5, pengui::tags::gesture);
    press(buttons[0]);
    EXPECT_EQ(take_handed_over(), (Lines{"Half", "Second", "Quarter"}));

    manager.apply_bank(test::make_bank(std::vector(5, make_sound("Many", 0))));
    EXPECT_EQ(take_handed_over(), Lines(3, "Many"));

    test::FakeDialogs dialogs;
    const test::TempFolder folder;
    mppi::write_bank_file(folder.file("a.pbk"), test::make_bank(std::vector(3, make_sound("Filed", 0))));
    dialogs.choose_file(folder.file("a.pbk"));
    press(load);
    EXPECT_EQ(take_handed_over(), Lines(3, "Filed"));

    dialogs.choose_file(folder.file("missing.pbk"));
    press(load);
    EXPECT_EQ(take_handed_over(), Lines{});
}

TEST_F(BarePresetManager, WithoutAUsableBuiltInBankTheMemoriesHoldTheCurrentSound) {
    test::add_resource(mppi::bank_resource_type, "damaged", test::Bytes(20, 7));
    const std::pair<const char*, int> cases[] = {{nullptr, 0}, {"absent", -1}, {"damaged", -1010}};
    for (const auto& [name, result] : cases) {
        plugin.host.set_program(1);
        EXPECT_EQ(manager.init(plugin.gui, nullptr, controls, name), result);
        EXPECT_EQ(fade_box.get_text(), "1");

        plugin.host.set_program(2);
        // Had this second call taken effect, memory 0 would hold "First" with 0.125. It still
        // holds program 1 from the first call, so the press ends at 0.25.
        EXPECT_EQ(manager.init(plugin.gui, nullptr, controls, resource), 0) << "and does nothing";
        press(buttons[0]);
        window.run_for(1.2);
        EXPECT_EQ(gain(), 0.25F);

        // Leaves a time other than the default behind, so the next round shows that init() sets
        // the box back to 1.
        enter(fade_box, "5");
        manager.deinit();
    }
}

TEST_F(BarePresetManager, NoFadeRunsAfterDeinitOrWithoutATimer) {
    manager.init(plugin.gui, nullptr, controls, resource);
    // Closing the window takes the timer away: the press below has no effect, and none follows
    // when the window opens again.
    window.close();
    press(buttons[1]);
    window.open(this);
    window.run_for(2);
    EXPECT_EQ(gain(), 0.25F);

    press(buttons[1]);
    window.run_for(0.5);
    manager.deinit();
    window.run_for(2);
    // Halfway from 0.25 to 1 is 0.625. A fade that outlived deinit() would have reached 1 by now.
    EXPECT_NEAR(gain(), 0.6, 0.06);
}

TEST_F(BarePresetManager, PopUpListsRecallsAndStoresTheMemories) {
    ASSERT_EQ(manager.init_with_selector(plugin.gui, nullptr, controls, resource, name_box, selector), 0);
    EXPECT_EQ(pop_up(" 2 - Second"), (Lines{"# Load preset", " 1 - First", " 2 - Second", " 3 - Quarter"}));
    EXPECT_EQ(name_box.get_text(), "Second");
    window.run_for(0.5);
    EXPECT_GT(gain(), 0.5F);

    // A button takes over from the pop-up's fade.
    press(buttons[0]);
    EXPECT_EQ(name_box.get_text(), "First");
    for (float last = gain(); last != 0.125F; last = gain()) {
        // Longer than the time between two steps, so each round must see the gain fall; a first
        // fade still heading for 1 would push it up.
        window.run_for(0.12);
        ASSERT_LT(gain(), last);
    }

    mode.set_value(1, pengui::tags::gesture);
    EXPECT_EQ(pop_up(" 3 - Quarter"),
              (Lines{"# Store preset", "[x]  1 - First", " 2 - Second", " 3 - Quarter"}));
    // The choice above stored "First" in the third memory, made that memory current and put the
    // mode back to loading.
    EXPECT_EQ(pop_up(), (Lines{"# Load preset", " 1 - First", " 2 - Second", "[x]  3 - First"}));
}

TEST(PresetPopUp, SurvivesTheEndOfEverythingWhileItIsUp) {
    auto rig = std::make_unique<BareRig>();
    rig->manager.init_with_selector(rig->plugin.gui, nullptr, rig->controls, resource, rig->name_box,
                                    rig->selector);
    rig->window.menu.next_choice = " 1 - First";
    rig->window.menu.while_up = [&] { rig.reset(); };
    BareRig::press(rig->selector);
    EXPECT_EQ(rig, nullptr);
}

TEST_F(BarePresetManager, NameBoxNamesTheSoundAndTheCurrentMemory) {
    manager.init_with_selector(plugin.gui, nullptr, controls, resource, name_box, selector);
    // No memory has been recalled yet, so the name goes to the sound alone. After the recall
    // below, a typed name also renames the memory.
    enter(name_box, "Nowhere");
    EXPECT_EQ(plugin.dsp.get_program_name(), "Nowhere");
    EXPECT_EQ(gain(), 0.25F);

    press(buttons[1]);
    window.run_for(1.2);
    enter(name_box, "Mine");
    EXPECT_EQ(plugin.dsp.get_program_name(), "Mine");
    EXPECT_EQ(pop_up(), (Lines{"# Load preset", " 1 - First", "[x]  2 - Mine", " 3 - Quarter"}));
}

TEST_F(BarePresetManager, FadeTimeFollowsTheDisplaySettings) {
    manager.init(plugin.gui, nullptr, controls, resource);
    const struct {
        int decimals;
        int width;
        bool left_align;
        const char* shown;
    } cases[] = {{0, 3, false, "007"}, {0, 3, true, "7  "}, {2, 6, false, "007.26"}, {1, 5, true, "7.3  "}};
    // Zeros fill the width on the left, or spaces on the right when aligned left: 7.26 with one
    // decimal and width 5 becomes "7.3" and two spaces.
    for (const auto& row : cases) {
        manager.set_time_decimals(row.decimals);
        manager.set_time_width(row.width, row.left_align);
        enter(fade_box, "7.26");
        EXPECT_EQ(fade_box.get_text(), row.shown);
    }
}

} // namespace
