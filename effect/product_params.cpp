/*
 * Converts each parameter between a normalized value from 0 to 1, a natural value in the
 * parameter's own measure, and text. The two numeric conversions of a parameter are inverses,
 * apart from rounding and clamping, and typed numbers are held within the natural range. Tempo and
 * delay time meet in the time unit: ParamTempo writes its value there, or takes the value from
 * there while it follows the host, and ParamDlyTime uses it to relate beats to seconds. Both
 * therefore need init_with_time before anything that reaches for the time unit.
 */
#include "effect/product_params.h"

#include "effect/exp_curve.h"
#include "foundation/math/rounding.h"
#include "foundation/txt/string_utils.h"
#include "framework/params/typed_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using qrv::math::round_int;
using qrv::txt::copy_str_bounded;

constexpr int percent = 100;
constexpr double ms_per_second = 1000;

// The most characters in a value's text, which has to fit its box in the editor.
constexpr int tempo_width = 7;
constexpr int shift_width = 6;
constexpr int usual_width = 5;

constexpr double shift_decades = 3;

constexpr double min_env_time = 0.01;
constexpr double max_env_time = 10;
// The same range as the two bounds above, as powers of ten: 10^-2 is 0.01 and 10^(-2 + 3) is 10.
// Change them together.
constexpr float min_env_time_log10 = -2;
constexpr float env_time_decades = 3;

constexpr double min_delay_beats = 1.0 / 128;
constexpr double max_delay_beats = 4;
// Again the bounds above, here as powers of two: 2^-7 is 1/128 and 2^(-7 + 9) is 4.
constexpr float min_delay_log2 = -7;
constexpr float delay_octaves = 9;

/// By code.
constexpr std::array<std::string_view, 2> routing_names{"Feedback", "Direct"};

using Scratch = std::array<char, 32>;

// `source` must hold a terminating zero, because the view finds its length by looking for it.
void copy_cut(std::span<char> text, const Scratch& source, std::size_t width) {
    copy_str_bounded(text, std::string_view(source.data()).substr(0, width));
}

/// The typed number over `divisor`, kept within the range.
std::optional<double> parse_within(std::string_view text, double low, double high, double divisor = 1) {
    const std::optional<double> number = mppi::parse_number(text);
    if (!number) {
        return std::nullopt;
    }
    // The bounds are natural values, so the division comes first: 150 typed as a percentage
    // becomes 1.5 and is then held at 1.
    return std::clamp(*number / divisor, low, high);
}

} // namespace

void ProductParam::get_name(std::span<char> text) const {
    copy_str_bounded(text, name_);
}

void ProductParam::get_unit(std::span<char> text) const {
    copy_str_bounded(text, unit_);
}

void TimeParam::init_with_time(double default_nat, int group, mppi::TimeUnit& time_unit) {
    time_unit_ = &time_unit;
    // The qualified call gets past this class's own `init`, which does nothing. Only a pointer to
    // the time unit is kept, so the unit must outlive the parameter.
    ProductParam::init(default_nat, group);
}

void ParamTempo::set_host_tempo(float tempo) {
    time_unit().set_tempo(tempo);
    // While the parameter does not follow the host, this puts its own value back over the tempo
    // just set.
    update();
}

void ParamTempo::update() {
    if (!follow_host_) {
        time_unit().set_tempo(get_nat());
        return;
    }
    constexpr float tolerance = 1e-4f;
    const auto host_tempo = static_cast<float>(time_unit().get_tempo());
    // Tiny differences count as none, so that rounding alone neither stores a value nor notifies
    // the listener.
    if (std::abs(host_tempo - get_nat()) > tolerance) {
        store_nat(host_tempo);
        notify_listener();
    }
}

double ParamTempo::conv_nrm_to_nat(float nrm) const {
    return nrm * (max_tempo - min_tempo) + min_tempo;
}

float ParamTempo::conv_nat_to_nrm(double nat) const {
    return static_cast<float>((nat - min_tempo) / (max_tempo - min_tempo));
}

void ParamTempo::conv_nat_to_str(std::span<char> text, double nat) const {
    qrv::txt::print_fixed(text, nat, 3, tempo_width);
}

std::optional<double> ParamTempo::conv_str_to_nat(std::string_view text) const {
    return parse_within(text, min_tempo, max_tempo);
}

std::optional<double> ShareParam::conv_str_to_nat(std::string_view text) const {
    return parse_within(text, 0, 1, percent);
}

void ParamDryWetMix::conv_nat_to_str(std::span<char> text, double nat) const {
    const int wet = round_int(nat * percent);
    Scratch scratch{};
    // The dry part is derived from the rounded wet part, so the two add up to 100: a share of
    // 0.336 reads "66/34".
    std::snprintf(scratch.data(), scratch.size(), "%d/%d", percent - wet, wet);
    copy_cut(text, scratch, usual_width);
}

std::optional<double> ParamDryWetMix::conv_str_to_nat(std::string_view text) const {
    // Only the part after the slash counts, so "30/70" gives 0.7 whatever stands before it. If no
    // number is found there, the whole text is tried as a wet percentage.
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        if (const auto wet = ShareParam::conv_str_to_nat(text.substr(slash + 1))) {
            return wet;
        }
    }
    return ShareParam::conv_str_to_nat(text);
}

void ParamDlyFdbk::conv_nat_to_str(std::span<char> text, double nat) const {
    qrv::txt::print_fixed(text, nat * percent, 1, usual_width);
}

double ShiftParam::conv_distance_to_shift(double distance) {
    // Half the distance gives (10^1.5 - 1) / 999 = 0.031 of the maximum, about 153 Hz, which
    // leaves much of the travel to small shifts.
    return max_shift * exp_curve(distance, shift_decades);
}

double ShiftParam::conv_nrm_to_nat(float nrm) const {
    const float position = nrm * 2 - 1;
    // The curve is defined for distances only, so the sign is set aside and put back: 0.25 is
    // position -0.5, or about -153 Hz, and 0.5 is exactly 0.
    return std::copysign(conv_distance_to_shift(std::abs(position)), position);
}

float ShiftParam::conv_nat_to_nrm(double nat) const {
    const double distance = inverse_exp_curve(std::abs(nat) / max_shift, shift_decades);
    return static_cast<float>(std::copysign(distance, nat)) * 0.5f + 0.5f;
}

void ShiftParam::conv_nat_to_str(std::span<char> text, double nat) const {
    qrv::txt::double_to_str_width(text, nat, shift_width);
}

std::optional<double> ShiftParam::conv_str_to_nat(std::string_view text) const {
    return parse_within(text, -max_shift, max_shift);
}

double EnvTimeParam::conv_nrm_to_nat(float nrm) const {
    const double time = std::exp((nrm * env_time_decades + min_env_time_log10) * std::numbers::ln10);
    // The exponential may round to just outside the range at either end. The middle, 0.5, gives
    // 10^-0.5, or about 0.316 seconds.
    return std::clamp(time, min_env_time, max_env_time);
}

float EnvTimeParam::conv_nat_to_nrm(double nat) const {
    // Takes a logarithm, so `nat` must be above 0.
    return static_cast<float>((std::log(nat) / std::numbers::ln10 - min_env_time_log10) / env_time_decades);
}

void EnvTimeParam::conv_nat_to_str(std::span<char> text, double nat) const {
    qrv::txt::double_to_str_width(text, nat * ms_per_second, usual_width);
}

std::optional<double> EnvTimeParam::conv_str_to_nat(std::string_view text) const {
    return parse_within(text, min_env_time, max_env_time, ms_per_second);
}

Routing ParamDlyRouting::get_routing() const {
    return static_cast<Routing>(round_int(get_nat()));
}

double ParamDlyRouting::conv_nrm_to_nat(float nrm) const {
    // Values below 0.5 select code 0, and those from 0.5 up select code 1.
    return std::floor(nrm + 0.5);
}

float ParamDlyRouting::conv_nat_to_nrm(double nat) const {
    return static_cast<float>(std::floor(nat + 0.5));
}

void ParamDlyRouting::conv_nat_to_str(std::span<char> text, double nat) const {
    // A negative code turns into a huge unsigned one, so the single comparison below catches both
    // ends.
    const auto code = static_cast<std::size_t>(round_int(nat));
    copy_str_bounded(text, code < routing_names.size() ? routing_names[code] : "### ERROR ###");
}

std::optional<double> ParamDlyRouting::conv_str_to_nat(std::string_view text) const {
    for (std::size_t code = 0; code < routing_names.size(); ++code) {
        // Names are tried in the order of their codes and the first match wins; a text that
        // matches neither is refused.
        if (qrv::txt::find_str_nocase(routing_names[code], text) >= 0) {
            return static_cast<double>(code);
        }
    }
    return std::nullopt;
}

float ParamDlyTime::get_seconds() const {
    // In single precision throughout: this decides to which sample the echoes of a stored program round.
    constexpr float seconds_per_minute = 60;
    // One beat at 120 BPM gives 0.5 seconds. Even a reordering of these operations could round
    // differently.
    return static_cast<float>(get_nat()) * seconds_per_minute / static_cast<float>(time_unit().get_tempo());
}

void ParamDlyTime::get_unit(std::span<char> text) const {
    copy_str_bounded(text, time_unit().get_unit_name());
}

double ParamDlyTime::conv_nrm_to_nat(float nrm) const {
    // Equal steps multiply the time equally, each ninth of the travel doubling it: 0 is 1/128 beat
    // and 7/9 is one beat.
    return std::exp((nrm * delay_octaves + min_delay_log2) * std::numbers::ln2);
}

float ParamDlyTime::conv_nat_to_nrm(double nat) const {
    return static_cast<float>((std::log2(nat) - min_delay_log2) / delay_octaves);
}

void ParamDlyTime::conv_nat_to_str(std::span<char> text, double nat) const {
    time_unit().print_text(text, time_unit().conv_beats_to_sec(nat), usual_width);
}

std::optional<double> ParamDlyTime::conv_str_to_nat(std::string_view text) const {
    const std::optional<double> seconds = time_unit().parse_text(text);
    if (!seconds) {
        return std::nullopt;
    }
    // Clamped after the conversion, since the range is fixed in beats and its length in seconds
    // depends on the tempo: 3 seconds at 120 BPM are 6 beats, held at 4.
    return std::clamp(time_unit().conv_sec_to_beats(*seconds), min_delay_beats, max_delay_beats);
}
