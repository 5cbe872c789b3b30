/*
 * Tests the product's parameters as the host and the user meet them: names, defaults, curves,
 * shown texts and typed texts. Values take three forms: normalised from 0 to 1, natural, and text.
 * The tests convert between them in both directions, mostly without changing the parameter. Times
 * also depend on the tempo and on the rig's shared time unit, so tests that go through units set
 * them on that object first.
 */
#include "framework/params/normalized_value.h"
#include "tests/effect/effect_rig.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using P = ParamIndex;
using Param = mppi::NormalizedParamInterface;
using test::EffectRig;

// Calls one of the parameter's printing methods, chosen by member pointer, and returns its text up
// to the terminating zero. The texts must fit into 64 characters with that zero.
std::string text_of(const Param& param, void (Param::*print)(std::span<char>) const) {
    std::array<char, 64> text{};
    (param.*print)(text);
    return text.data();
}

TEST(ProductParams, StandInHostOrderWithTheirDefaults) {
    const struct {
        int index;
        const char* name;
        const char* text;
        const char* unit;
        int group;
    } cases[] = {
        {P::tempo, "Tempo", "120.000", "BPM", 0},
        {P::dry_wet, "Dry/Wet mix", "0/100", "%", 0},
        {P::amount, "Amount", "0.0000", "Hz", 0},
        {P::lfo_period, "Amount LFO Per", "1", "beat", 0},
        {P::lfo_depth, "Amount LFO Amt", "0.00", "%", 0},
        {P::lfo_waveform, "Amount LFO WF", "Sine", "", 0},
        {P::env_amount, "Env amnt", "0.0000", "Hz", 1},
        {P::env_attack, "Env Atk Time", "10.00", "ms", 1},
        {P::env_release, "Env Rel Time", "10.00", "ms", 1},
        {P::delay_routing, "Delay routing", "Direct", "", 2},
        {P::delay_time, "Delay Time", "3/4", "beat", 2},
        {P::delay_feedback, "Delay Fdbk", "0.0", "%", 2},
    };
    EffectRig rig;
    // Moves the parameters away from their defaults, so that set_default_state() has something to
    // restore.
    rig.load("No comment");
    rig.effect.set_default_state();
    // Makes the test fail when a parameter is added without a line in the table.
    ASSERT_EQ(rig.effect.get_nbr_params(), std::ssize(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Param& param = rig.effect.use_param(c.index);
        EXPECT_EQ(text_of(param, &Param::get_name), c.name);
        EXPECT_EQ(text_of(param, &Param::get_text), c.text);
        EXPECT_EQ(text_of(param, &Param::get_unit), c.unit);
        EXPECT_EQ(param.get_group(), c.group);
        EXPECT_EQ(param.get_nrm_val(), param.get_default_nrm());
        EXPECT_EQ(param.is_stepped(), c.index == P::lfo_waveform || c.index == P::delay_routing);
    }
}

TEST(ProductParams, CurvesLeadToTheirValuesAndTextsAndBack) {
    // The envelope times run from 10 ms to 10 s on a logarithmic curve, so the middle is the
    // geometric mean, sqrt(0.01 * 10) = 0.3162 s. The delay likewise has sqrt(4 / 128) = 0.1768
    // beat in its middle, shown as the nearby fraction 1/6. A mix of 12.5% wet shows as 87/13,
    // whose halves still add up to 100.
    const struct {
        int index;
        float nrm;
        double nat;
        const char* text;
    } cases[] = {
        {P::tempo, 0, 60, "60.000"},
        {P::tempo, 1, 240, "240.000"},
        {P::dry_wet, 0, 0, "100/0"},
        {P::dry_wet, 0.125f, 0.125, "87/13"},
        {P::amount, 0, -5000, "-5000"},
        {P::amount, 0.5f, 0, "0.0000"},
        {P::amount, 0.75f, 153.2672, "153.27"},
        {P::env_amount, 0.25f, -153.2672, "-153.3"},
        {P::env_amount, 1, 5000, "5000.0"},
        {P::env_attack, 0.5f, 0.3162278, "316.2"},
        {P::env_release, 1, 10, "10000"},
        {P::delay_routing, 0, 0, "Feedback"},
        {P::delay_time, 1, 4, "4"},
        {P::delay_time, 0.5f, 0.1767767, "1/6"},
        {P::delay_feedback, 1, 1, "100.0"},
    };
    EffectRig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Param& param = rig.effect.use_param(c.index);
        param.set_nrm_val(c.nrm);
        // The tolerance is relative, so where zero is expected the value must be exactly zero.
        EXPECT_NEAR(param.get_nat(), c.nat, std::abs(c.nat) * 1e-6);
        EXPECT_EQ(text_of(param, &Param::get_text), c.text);
        EXPECT_NEAR(param.conv_nat_to_nrm(c.nat), c.nrm, 1e-6);
    }
    // The switch turns over at exactly one half; 0.49999997 is the last float below it.
    EXPECT_EQ(rig.effect.use_param(P::delay_routing).conv_nrm_to_nat(0.5f), 1);
    EXPECT_EQ(rig.effect.use_param(P::delay_routing).conv_nrm_to_nat(0.49999997f), 0);
}

// The editor and the host show a value's text, and the user types it back.
TEST(ProductParams, ShownTextTypedBackShowsTheSameText) {
    constexpr int steps = 100;
    // Prints any normalised value without setting the parameter, so one rig serves the whole test.
    const auto shown = [](const Param& param, float nrm) {
        std::array<char, 64> text{};
        param.conv_nrm_to_str(text, nrm);
        return std::string(text.data());
    };
    std::vector<float> nrms;
    for (int step = 0; step <= steps; ++step) {
        nrms.push_back(static_cast<float>(step) / steps);
    }
    // The attack and release times at 999.499 ms, which round to 999.5.
    nrms.push_back(0.666594148F);
    EffectRig rig;
    mppi::TimeUnit& time_unit = rig.effect.get_time_unit();
    // At 97.3 BPM beats do not come out as round numbers of seconds, which puts the rounding of
    // the texts to the test.
    for (const double tempo : {120.0, 97.3}) {
        for (const auto unit : {mppi::TimeUnit::Unit::beats, mppi::TimeUnit::Unit::seconds}) {
            time_unit.set_tempo(tempo);
            time_unit.set_unit(unit);
            for (int index = 0; index < P::count; ++index) {
                const Param& param = rig.effect.use_param(index);
                for (const float nrm : nrms) {
                    const std::string text = shown(param, nrm);
                    // The waveform's name cannot be typed, and then the value stays.
                    const std::optional<float> typed = param.conv_str_to_nrm(text);
                    EXPECT_EQ(typed.has_value(), index != P::lfo_waveform) << index << ": " << text;
                    // What was read goes through limit_nrm() before it is shown again. Where
                    // nothing was read, `nrm` itself is shown once more, so the waveform passes
                    // this check by itself.
                    const std::string again = shown(param, mppi::limit_nrm(typed.value_or(nrm)).value());
                    EXPECT_EQ(again, text)
                        << "parameter " << index << " at " << nrm << ", " << tempo << " BPM";
                }
            }
        }
    }
}

/// Walks a parameter's texts as its value rises through `nrms`, which go up: each text shows at least the
/// number before it, and typed back shows itself. The one exception is a value exactly halfway between two
/// whole numbers, which the whole-number form rounds up. Stops at the first fault.
void expect_texts_rise_and_type_back(const Param& param, const std::vector<float>& nrms) {
    // Empty at the start and after the exception below; the comparison then sets the number
    // against itself and passes.
    std::optional<double> last_shown;
    for (const float nrm : nrms) {
        std::array<char, 64> text{};
        param.conv_nrm_to_str(text, nrm);
        const std::optional<float> typed = param.conv_str_to_nrm(text.data());
        // A fatal failure leaves only this function, so the caller goes on with its next
        // parameter.
        ASSERT_TRUE(typed.has_value()) << text.data();
        std::array<char, 64> again{};
        param.conv_nrm_to_str(again, mppi::limit_nrm(*typed).value());
        ASSERT_STREQ(again.data(), text.data()) << "typed back, at " << nrm;

        // The number that the text shows, as the parameter reads it.
        const double shown = param.conv_str_to_nat(text.data()).value();
        ASSERT_GE(shown, last_shown.value_or(shown)) << text.data() << " at " << nrm;
        const double nat = param.conv_nrm_to_nat(nrm);
        // For instance 1200.5 shown as 1201. That number is then forgotten, since the text of the
        // next value need not reach it.
        const bool half_rounded_up = nat - std::floor(nat) == 0.5 && shown == nat + 0.5;
        last_shown = half_rounded_up ? std::nullopt : std::optional(shown);
    }
}

/// Every float from the one of `low` to the one of `high`.
std::vector<float> every_nrm_between(const Param& param, double low, double high) {
    std::vector<float> nrms;
    // Both ends are included. `high` must lie below the top of the parameter's range: at 1
    // nextafter() stays at 1 and the loop would not end.
    for (float nrm = param.conv_nat_to_nrm(low); nrm <= param.conv_nat_to_nrm(high);
         nrm = std::nextafter(nrm, 1.0F)) {
        nrms.push_back(nrm);
    }
    return nrms;
}

// Where a text turns into a whole number it must neither step back nor stop showing itself.
TEST(ProductParams, ShownNumbersRiseWithTheValueAcrossTheWholeNumberEdges) {
    // Each range encloses the point where the text turns whole: -999.5 Hz for the two amounts, and
    // 0.9995 s, which is 999.5 ms, for the attack.
    const struct {
        int index;
        double low;
        double high;
    } edges[] = {
        {P::amount, -999.51, -999.44},
        {P::env_amount, -999.51, -999.44},
        {P::env_attack, 0.99940, 0.99955},
    };
    EffectRig rig;
    for (const auto& edge : edges) {
        SCOPED_TRACE(testing::Message() << "parameter " << edge.index);
        const Param& param = rig.effect.use_param(edge.index);
        // Steps through every float of the range, since a fault at such an edge may touch only a
        // few neighbouring values that a coarse grid would miss.
        expect_texts_rise_and_type_back(param, every_nrm_between(param, edge.low, edge.high));
    }
}

TEST(ProductParams, ShownNumbersRiseWithTheValueOverTheWholeRange) {
    // With a power of two, each of the 4097 values is an exact float.
    constexpr int steps = 1 << 12;
    std::vector<float> nrms;
    for (int step = 0; step <= steps; ++step) {
        nrms.push_back(static_cast<float>(step) / steps);
    }
    EffectRig rig;
    mppi::TimeUnit& time_unit = rig.effect.get_time_unit();
    time_unit.set_tempo(97.3);
    for (const auto unit :
         {mppi::TimeUnit::Unit::beats, mppi::TimeUnit::Unit::seconds, mppi::TimeUnit::Unit::milliseconds}) {
        time_unit.set_unit(unit);
        for (int index = 0; index < P::count; ++index) {
            const Param& param = rig.effect.use_param(index);
            // Names show no number; of the others only the times change with the unit.
            const bool is_time = index == P::lfo_period || index == P::delay_time;
            // Parameters that do not depend on the unit are walked once, with beats; the two times
            // are walked with all three units.
            if (!param.is_stepped() && (is_time || unit == mppi::TimeUnit::Unit::beats)) {
                SCOPED_TRACE(testing::Message()
                             << "parameter " << index << ", unit " << static_cast<int>(unit));
                expect_texts_rise_and_type_back(param, nrms);
            }
        }
    }
}

TEST(ProductParams, TypedTextsAreReadWithinTheirRangesOrRefused) {
    constexpr auto refused = std::nullopt;
    // A number outside the range is pulled to its nearer end, as 10 BPM becomes 60, while text
    // without a usable number is refused. The natural value of the mix is its wet part: of two
    // numbers the second counts, and a single one is read as wet. At the default 120 BPM, 2 s are
    // 4 beats. A delay of 0 becomes the shortest one, but a negative one is refused. A routing is
    // found by its word in either case, and "feedback" wins when both words are there.
    const struct {
        int index;
        const char* text;
        std::optional<double> nat;
    } cases[] = {
        {P::tempo, "133.25 BPM", 133.25},   {P::tempo, "10", 60},
        {P::dry_wet, "0/100", 1},           {P::dry_wet, "100/0", 0},
        {P::dry_wet, "75 / 25", 0.25},      {P::dry_wet, "25", 0.25},
        {P::dry_wet, "25/", 0.25},          {P::dry_wet, "/", refused},
        {P::amount, "1e6", 5000},           {P::amount, "nan", refused},
        {P::env_amount, "-12.5", -12.5},    {P::env_attack, "20000", 10},
        {P::env_release, "250", 0.25},      {P::env_release, "0", 0.01},
        {P::delay_routing, "go DIRECT", 1}, {P::delay_routing, "direct feedback", 0},
        {P::delay_routing, "1", refused},   {P::delay_time, "1 1/2", 1.5},
        {P::delay_time, "2 s", 4},          {P::delay_time, "0", 1.0 / 128},
        {P::delay_time, "-1", refused},     {P::delay_feedback, "150", 1},
        {P::delay_feedback, "", refused},
    };
    EffectRig rig;
    for (const auto& c : cases) {
        // Compares the optionals themselves, so a refusal must be empty and a value must match
        // exactly.
        EXPECT_EQ(rig.effect.use_param(c.index).conv_str_to_nat(c.text), c.nat) << c.index << ": " << c.text;
    }
}

TEST(ProductParams, DelayTimeIsShownInTheChosenUnitAtTheTempo) {
    // The default of 3/4 beat lasts 0.75 s when a beat lasts one second.
    EffectRig rig({{P::tempo, 60}});
    rig.effect.get_time_unit().set_unit(mppi::TimeUnit::Unit::seconds);
    EXPECT_EQ(text_of(rig.effect.use_param(P::delay_time), &Param::get_text), "0.750");
    EXPECT_EQ(text_of(rig.effect.use_param(P::delay_time), &Param::get_unit), "s");
}

} // namespace
