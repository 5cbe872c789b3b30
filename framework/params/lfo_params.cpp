/*
 * Converts the period, depth and waveform of an LFO between the host's number from 0 to 1, the
 * natural value and the display text. The period is logarithmic in beats and becomes seconds on
 * its way to and from text, the depth is linear, and the waveform is rounded to an index into a
 * name table. ParamLfoPer needs the time unit from its own init() before a text is converted.
 */
#include "framework/params/lfo_params.h"

#include "effect/dsp/osc_lfo.h"
#include "foundation/txt/string_utils.h"
#include "framework/params/typed_number.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mppi {
namespace {

constexpr double min_period_log2 = -6;
constexpr double max_period_log2 = 8;
constexpr double period_octaves = max_period_log2 - min_period_log2;
constexpr int period_text_len = 6;

constexpr double percent = 100;
constexpr int depth_text_len = 5;

/// In the order of dsp::OscLfo::Shape.
constexpr std::array waveform_names = {"Sine",      "Triangle", "Square", "Ramp Up",     "Cos Up",
                                       "Ramp Down", "Cos Down", "Random", "Brown Noise", "Red Noise"};
// The shape code indexes the table, so both must have the same length.
static_assert(waveform_names.size() == dsp::OscLfo::nbr_shapes);
constexpr double last_waveform = waveform_names.size() - 1;

} // namespace

template <int N>
void ParamLfoPer<N>::init(double default_nat, int group, std::string_view name, const TimeUnit& time_unit) {
    time_unit_ = &time_unit;
    // The call is qualified because this class's own init_named() does nothing; the base version
    // sets the name and then runs init().
    ParamNamed::init_named(default_nat, group, name);
}

template <int N>
void ParamLfoPer<N>::get_unit(std::span<char> text) const {
    qrv::txt::copy_str_bounded(text, time_unit_->get_unit_name());
}

template <int N>
double ParamLfoPer<N>::conv_nrm_to_nat(float nrm) const {
    // Equal steps of `nrm` multiply the period by equal factors: 0.5 gives 2^(0.5 * 14 - 6) = 2
    // beats.
    return std::exp2(nrm * period_octaves + min_period_log2);
}

template <int N>
float ParamLfoPer<N>::conv_nat_to_nrm(double nat) const {
    // `nat` must be above 0 for the logarithm. One beat gives (0 + 6) / 14, about 0.43.
    return static_cast<float>((std::log2(nat) - min_period_log2) / period_octaves);
}

template <int N>
void ParamLfoPer<N>::conv_nat_to_str(std::span<char> text, double nat) const {
    // A copy, so that both conversions use the same tempo.
    const TimeUnit time_unit = *time_unit_;
    time_unit.print_text(text, time_unit.conv_beats_to_sec(nat), period_text_len);
}

template <int N>
std::optional<double> ParamLfoPer<N>::conv_str_to_nat(std::string_view text) const {
    const TimeUnit time_unit = *time_unit_;
    const auto seconds = time_unit.parse_text(text);
    if (!seconds) {
        return std::nullopt;
    }
    // set_nat_val() expects a value within the range, so a typed period is limited to the two
    // ends.
    return std::clamp(time_unit.conv_sec_to_beats(*seconds), conv_nrm_to_nat(0), conv_nrm_to_nat(1));
}

template class ParamLfoPer<1>;

void ParamLfoDepth::get_unit(std::span<char> text) const {
    qrv::txt::copy_str_bounded(text, "%");
}

void ParamLfoDepth::conv_nat_to_str(std::span<char> text, double nat) const {
    qrv::txt::print_fixed(text, nat * percent, 2, depth_text_len);
}

std::optional<double> ParamLfoDepth::conv_str_to_nat(std::string_view text) const {
    const auto number = parse_number(text);
    // "50" gives 0.5, and "250" is limited to 1.
    return number ? std::optional(std::clamp(*number / percent, 0.0, 1.0)) : std::nullopt;
}

void ParamLfoWf::get_unit(std::span<char> text) const {
    qrv::txt::copy_str_bounded(text, "");
}

double ParamLfoWf::conv_nrm_to_nat(float nrm) const {
    // Rounds to the nearest index: 0.5 * 9 + 0.5 is 5, which is "Ramp Down".
    return std::floor(nrm * last_waveform + 0.5);
}

float ParamLfoWf::conv_nat_to_nrm(double nat) const {
    return static_cast<float>(nat / last_waveform);
}

void ParamLfoWf::conv_nat_to_str(std::span<char> text, double nat) const {
    const double index = std::floor(nat + 0.5);
    // Tested before the cast to an unsigned index. NaN fails both comparisons and so gives an
    // empty text too.
    const bool exists = index >= 0 && index <= last_waveform;
    qrv::txt::copy_str_bounded(text, exists ? waveform_names[static_cast<std::size_t>(index)] : "");
}

} // namespace mppi
