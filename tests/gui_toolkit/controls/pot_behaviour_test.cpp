/*
 * Drives the pot engine through drags, glides and spins on made-up time. A test starts a gesture,
 * then feeds it relative pixel moves, which shift the target, or ticks, which carry a value held
 * by the test.
 */
#include "gui_toolkit/controls/pot_behaviour.h"

#include "tests/gui_toolkit/controls/panel.h"

#include <cmath>

namespace pengui {
namespace {

struct PotEngine : test::Panel {
    PotEngine() { place(owner, {0, 0, 10, 10}); }

    /// Over a range of 200 pixels, with a fine axis that is ten times finer. Returns the new target.
    double move(int along, int across = 0) {
        engine.move(along, across, 200, 0.1);
        return engine.get_target();
    }
    // Counts from the engine's own last tick, so a step spans 0.03 seconds however slowly the test
    // runs.
    double next_tick() const { return engine.get_last_time() + 0.03; }

    ControlInterface owner;
    PotBehaviour engine{owner};
};

TEST_F(PotEngine, DragPastAnEndTurnsBackAtOnce) {
    engine.start_drag(0.5);
    EXPECT_DOUBLE_EQ(move(10), 0.55);
    // 0.55 + 150 / 200 would be 1.3. The surplus past the end is dropped, so 10 pixels back give
    // 0.95.
    EXPECT_DOUBLE_EQ(move(150), 1);
    EXPECT_DOUBLE_EQ(move(-10), 0.95);
    EXPECT_DOUBLE_EQ(move(-300), 0);
    EXPECT_DOUBLE_EQ(move(10), 0.05);
}

TEST_F(PotEngine, DiagonalMoveStaysOnTheAxisThatItCameFrom) {
    engine.start_drag(0);
    // A tie keeps the axis in use: the main one here, the fine one at (4, 4), where 4 / 200 * 0.1
    // adds 0.002.
    EXPECT_NEAR(move(10, 10), 0.05, 1e-12);
    EXPECT_NEAR(move(1, 10), 0.055, 1e-12);
    EXPECT_NEAR(move(4, 4), 0.057, 1e-12);
    EXPECT_NEAR(move(10, 1), 0.107, 1e-12);
}

TEST_F(PotEngine, NotchHoldsUntilAnotherIsThreeTimesCloserOrTheFineAxisFreesIt) {
    const double notches[] = {1, 0, 0.5};
    engine.set_notches(notches);
    engine.start_drag(0.5);
    // The hand is at 0.87: 0.13 from notch 1 and 0.37 from 0.5, not yet three times closer. At
    // 0.88 it is 0.12 against 0.38, and the notch changes.
    EXPECT_EQ(move(74), 0.5);
    EXPECT_EQ(move(2), 1);
    EXPECT_EQ(move(-52), 0.5);

    EXPECT_EQ(move(0, 16), 0.5);
    EXPECT_DOUBLE_EQ(move(0, 1), 0.5005) << "from the notch, not from the hand's place beside it";
    EXPECT_EQ(move(99, 0), 1) << "back on the main axis the notches hold again";

    engine.clear_notches();
    // The hand's place outlives the notches: 0.5005 + 99 / 200 is 0.9955, less 0.1.
    EXPECT_NEAR(move(-20), 0.8955, 1e-12);
}

TEST_F(PotEngine, GlideHurriesOnceItClosesInAndEndsOnTheTarget) {
    double value = 0;
    engine.start_drag(value);
    move(100);
    EXPECT_TRUE(engine.tick(value, next_tick()));
    const double left = std::exp(-0.565487);
    EXPECT_NEAR(value, 0.5 * (1 - left), 1e-6);
    engine.tick(value, next_tick());
    // The second exponent is divided by the share still left, about 0.57, so the glide speeds up.
    EXPECT_NEAR(value, 0.5 * (1 - left * std::pow(left, 1 / left)), 1e-6);

    for (int i = 0; i < 10; ++i) {
        engine.tick(value, next_tick());
    }
    EXPECT_EQ(value, 0.5);
    EXPECT_FALSE(engine.tick(value, next_tick()));
}

TEST_F(PotEngine, SpinGathersSpeedSlowlyAndLosesItQuickly) {
    double value = 0;
    engine.start_spin();
    engine.spin_tick(value, next_tick(), 2);
    const double first_step = 2 * 0.03 / 8 * 0.03;
    EXPECT_NEAR(value, first_step, 1e-12);
    engine.spin_tick(value, next_tick(), 0);
    // The speed keeps 1 - 8 * 0.03 = 0.76 of itself. Over a whole second that formula would turn
    // negative.
    EXPECT_NEAR(value, first_step * (1 + 0.76), 1e-12);
    EXPECT_FALSE(engine.spin_tick(value, engine.get_last_time() + 1, 0)) << "a late tick must not reverse it";
}

TEST_F(PotEngine, LimitedSpinStopsAtItsTarget) {
    for (const double target : {0.2, 0.7}) {
        double value = 0.5;
        engine.start_spin_to(value, target);
        for (int i = 0; i < 200; ++i) {
            engine.spin_tick(value, next_tick(), target - 0.5);
        }
        EXPECT_EQ(value, target);
    }
}

} // namespace
} // namespace pengui
