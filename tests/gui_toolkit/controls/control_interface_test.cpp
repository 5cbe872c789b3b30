/*
 * Drives a bare control through its value changes, repaints, presses and listener list. A new
 * value has to get past each listener's veto, then goes through the filters of the whole list, and
 * after that through the whole list again to be applied. The listeners here either stamp digits
 * into the value or write down events, so the order of the stages shows in the result. The fixture
 * places the control anew for each test, with its recorder as the first listener.
 */
#include "gui_toolkit/controls/control_interface.h"

#include "tests/gui_toolkit/controls/panel.h"

#include <stdexcept>

namespace pengui {
namespace {

using test::Events;

/// Leaves a digit in the value at each stage, so that the value tells the way that it took.
class Stamper : public DefaultEventListener {
public:
    explicit Stamper(int first_digit) : first_digit_(first_digit) {}

    bool may_change(int) override { return ++times_asked > 0; }
    // With a first digit of 1, a value set here gets a 1 in the filter, one from outside a 2, and
    // both a 3 when applied.
    double filter_value(double value, int) override { return value * 10 + first_digit_; }
    double filter_external_value(double value, int) override { return value * 10 + first_digit_ + 1; }
    double apply_value(double value, int) override { return value * 10 + first_digit_ + 2; }

    int times_asked = 0;

private:
    int first_digit_;
};

struct Control : test::Panel {
    Control() { place(control, {-5, -5, 10, 10}); }

    ControlInterface control;
};

TEST_F(Control, ValuePassesEveryFilterBeforeAnyListenerAppliesIt) {
    Stamper first(1);
    Stamper second(4);
    control.set_listener(&first);
    control.push_back_listener(second);

    // The filters make 0 into 1 and then 14, and applying makes that 143 and then 1436. If each
    // listener applied the value right after its own filter, the result would be 1346.
    EXPECT_TRUE(control.set_value(0, tags::gesture));
    EXPECT_EQ(control.get_value(), 1436);
    EXPECT_TRUE(control.set_value_from_outside(0, 100));
    EXPECT_EQ(control.get_value(), 2536);

    // The listener is in the list already and must not get a second place, which would add digits.
    // Moved behind the other, it stamps second: 4, 41, 416, 4163.
    control.push_back_listener(first);
    control.move_listener_to_back(first);
    control.set_value(0, tags::gesture);
    EXPECT_EQ(control.get_value(), 4163);
}

TEST_F(Control, VetoStopsEverythingButAForcedValue) {
    Stamper second(1);
    control.push_back_listener(second);
    listener.vetoes = true;

    EXPECT_FALSE(control.set_value(0.3, tags::gesture));
    EXPECT_FALSE(control.set_value_from_outside(0.3, 1));
    control.begin_gesture(tags::gesture);
    EXPECT_EQ(control.get_value(), 0);
    // The first veto settles the matter, so the listeners behind it are not even asked.
    EXPECT_EQ(second.times_asked, 0);
    EXPECT_EQ(listener.take_events(), Events{});
    EXPECT_TRUE(window.take_invalidations().empty());

    // The recorder hands 0 on, the stamper's external filter makes it 2 and applying makes it 23.
    // The filter for gestures would have led to 13.
    control.force_value_from_outside(0, 100);
    EXPECT_EQ(control.get_value(), 23) << "it must pass as a value from the model, or it is written back";
    EXPECT_EQ(listener.take_events(), Events{"value 100"});
    EXPECT_EQ(window.take_invalidations().size(), 1U);
}

TEST_F(Control, RepaintsItsBoxWhileInView) {
    control.set_redraw_on_set(false);
    control.set_value(1, tags::gesture);
    EXPECT_TRUE(window.take_invalidations().empty());

    control.set_value_from_outside(1, 1);
    control.set_position({10, 10});
    group.refresh_all();
    // The box runs from -5 to 10 both ways, which at 100, 80 gives the first rectangle. Position
    // 10, 10 in a group at 30, 20 is 40, 30 in the window and gives the second.
    EXPECT_EQ(window.take_invalidations(), (std::vector<Rect>{{95, 75, 110, 90}, {35, 25, 50, 40}}));

    control.process(ShowObject(broadcast_area, false));
    control.refresh();
    EXPECT_TRUE(window.take_invalidations().empty());
}

TEST_F(Control, OnlyAPressOnAnEnabledControlActivatesIt) {
    control.disable();
    // The control is enabled again before the release, so a release without a press that counted
    // must not activate it.
    window.press(origin);
    control.enable();
    window.release();
    EXPECT_FALSE(control.is_active());

    window.click(origin);
    EXPECT_TRUE(control.is_active());
}

TEST_F(Control, ListenersCannotBeChangedFromAListener) {
    DefaultEventListener other;
    // Moving a listener to the back reports the error under the name of remove_listener(), hence
    // the name of the third case.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"set_listener", [&] { control.set_listener(&other); }},
        {"push_back_listener", [&] { control.push_back_listener(other); }},
        {"remove_listener", [&] { control.move_listener_to_back(listener); }},
    };
    for (const auto& [name, change] : cases) {
        listener.on_notify = change;
        try {
            // The change comes from inside the round through the listeners. Its exception has to
            // travel out through this call, and the list must be as it was afterwards.
            control.notify_listeners(NotifyCode::button_pressed, nullptr);
            ADD_FAILURE() << name;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "pengui::ControlInterface::" + name + "() : Recursive call.");
        }
        EXPECT_EQ(control.get_listener(), &listener);
    }

    control.set_listener(&other);
    EXPECT_EQ(other.get_control(), &control) << "the exceptions must not leave the list locked";
}

TEST_F(Control, DelegateFollowsValuesAndMessages) {
    struct Delegate : MiscMgrInterface {
        void value_applied(double, int tag) override { trace += std::to_string(tag); }
        void before_message(const MessageInterface&) override { trace += '('; }
        void after_message(const MessageInterface&) override { trace += ')'; }
        std::string trace;
    } delegate;
    DefaultEventListener owner;
    owner.attach_delegate(&delegate);
    control.set_listener(&owner);

    control.set_value(1, tags::glide);
    // 50 is the tag of a glide. The value is applied before a message goes round, so the brackets
    // come after the number, and as a closed pair.
    EXPECT_EQ(delegate.trace, "50()");
    EXPECT_EQ(delegate.get_owner(), &owner);
}

} // namespace
} // namespace pengui
