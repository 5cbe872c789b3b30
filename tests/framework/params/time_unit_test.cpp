#include "framework/params/time_unit.h"

#include <gtest/gtest.h>

#include <array>

namespace mppi {
namespace {

using Unit = TimeUnit::Unit;

TimeUnit make_time_unit(Unit unit, double tempo = 120) {
    TimeUnit time_unit;
    time_unit.set_unit(unit);
    time_unit.set_tempo(tempo);
    return time_unit;
}

TEST(TimeUnit, PrintsInItsUnit) {
    const struct {
        TimeUnit time_unit;
        int max_len;
        const char* text;
        const char* unit_name;
    } cases[] = {
        {{}, 31, "250.000000", "ms"},
        {{}, 5, "250.0", "ms"},
        {make_time_unit(Unit::seconds), 31, "0.250000", "s"},
        {make_time_unit(Unit::beats, 180), 31, "3/4", "beat"},
    };
    for (const auto& c : cases) {
        std::array<char, 32> text{};
        c.time_unit.print_text(text, 0.25, c.max_len);
        EXPECT_STREQ(text.data(), c.text);
        EXPECT_STREQ(c.time_unit.get_unit_name(), c.unit_name);
    }
}

TEST(TimeUnit, PrintsBeatsAsTheNearestFractionThatFits) {
    const struct {
        double beats;
        int max_len;
        const char* text;
    } cases[] = {
        {1.5, 31, "1 1/2"},
        {0.25, 31, "1/4"},
        {2, 31, "2"},
        {0.9, 31, "9/10"},
        {0.999, 31, "1"},
        {3.75, 31, "3 3/4"},
        {0.05, 31, "1/20"},
        {1.333333, 31, "1 1/3"},
        {0, 31, "0"},
        {11.0 / 16, 31, "7/10"},
        {1.5, 3, "1"},
        {0.9, 3, "8/9"},
        {1.0 / 128, 5, "1/128"},
        {1.0625, 5, "1 1/9"},
        {256, 6, "256"},
        {256, 3, ""},
        {0.5, 2, "0"},
        {0.5, 0, ""},
    };
    for (const auto& c : cases) {
        std::array<char, 32> text{'x'};
        TimeUnit::print_beats(text, c.beats, c.max_len);
        EXPECT_STREQ(text.data(), c.text) << c.beats << " in " << c.max_len;
    }
}

TEST(TimeUnit, ReadsTheNamedUnitOrItsOwn) {
    const struct {
        Unit unit;
        const char* text;
        double seconds;
    } cases[] = {
        {Unit::beats, "1/4", 0.125},         {Unit::beats, "1 1/2", 0.75},
        {Unit::beats, "3 / 4 ", 0.375},      {Unit::beats, "2/", 1},
        {Unit::beats, "250 MS", 0.25},       {Unit::beats, "2 s", 2},
        {Unit::beats, "2 beats", 1},         {Unit::seconds, "1 1/2 Beats", 0.75},
        {Unit::milliseconds, "1 beat", 0.5}, {Unit::milliseconds, "40", 0.04},
        {Unit::seconds, "1/4", 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(make_time_unit(c.unit).parse_text(c.text).value_or(-1), c.seconds) << c.text;
    }
}

TEST(TimeUnit, RefusesWhatIsNoTime) {
    for (const char* text :
         {"", "x", "3/0", "1 1/0", "-1", "-1/-2", "1 -1/2", "-2 s", "-2 ms", "ms", "nan", "inf s"}) {
        EXPECT_EQ(make_time_unit(Unit::beats).parse_text(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace mppi
