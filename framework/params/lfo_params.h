#pragma once

#include "framework/params/midi_mod_param.h"
#include "framework/params/param_named.h"
#include "framework/params/time_unit.h"

#include <optional>
#include <span>
#include <string_view>

// The three parameters that an LFO brings along, named after the parameter that it moves.
namespace mppi {

/// The length of a cycle, from 1/64 to 256 beats, shown in the DSP's time unit. Its default is N beats.
template <int N>
class ParamLfoPer final : public MidiAutoParam, public ParamNamed {
public:
    static constexpr double default_beats = N;

    using MidiAutoParam::init;
    /// `time_unit` must outlive the parameter.
    void init(double default_nat, int group, std::string_view name, const TimeUnit& time_unit);
    /// Does nothing, since a period cannot be shown without its time unit.
    void init_named(double /*default_nat*/, int /*group*/, std::string_view /*name*/) override {}

    std::string_view get_prefix() const override { return {}; }
    std::string_view get_suffix() const override { return " LFO Per"; }
    void get_unit(std::span<char> text) const override;
    double conv_nrm_to_nat(float nrm) const override;
    float conv_nat_to_nrm(double nat) const override;
    void conv_nat_to_str(std::span<char> text, double nat) const override;
    std::optional<double> conv_str_to_nat(std::string_view text) const override;

private:
    const TimeUnit* time_unit_ = nullptr;
};

extern template class ParamLfoPer<1>;

/// The depth, from 0 to 1, shown in percent.
class ParamLfoDepth final : public MidiAutoParam, public ParamNamed {
public:
    std::string_view get_prefix() const override { return {}; }
    std::string_view get_suffix() const override { return " LFO Amt"; }
    void get_unit(std::span<char> text) const override;
    double conv_nrm_to_nat(float nrm) const override { return nrm; }
    float conv_nat_to_nrm(double nat) const override { return static_cast<float>(nat); }
    void conv_nat_to_str(std::span<char> text, double nat) const override;
    std::optional<double> conv_str_to_nat(std::string_view text) const override;
};

/// The waveform, whose natural value is the code of a dsp::OscLfo shape. It cannot be typed.
class ParamLfoWf final : public MidiAutoParam, public ParamNamed {
public:
    std::string_view get_prefix() const override { return {}; }
    std::string_view get_suffix() const override { return " LFO WF"; }
    void get_unit(std::span<char> text) const override;
    bool is_stepped() const override { return true; }
    double conv_nrm_to_nat(float nrm) const override;
    float conv_nat_to_nrm(double nat) const override;
    void conv_nat_to_str(std::span<char> text, double nat) const override;
    std::optional<double> conv_str_to_nat(std::string_view /*text*/) const override { return std::nullopt; }
};

} // namespace mppi
