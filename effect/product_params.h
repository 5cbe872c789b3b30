#pragma once

#include "effect/routing.h"
#include "framework/params/normalized_param_interface.h"
#include "framework/params/time_unit.h"

#include <atomic>
#include <optional>
#include <span>
#include <string_view>

// The effect's own parameters: their names, curves and texts. The three of the LFO come from the framework.

/// A parameter with a fixed name and unit.
class ProductParam : public mppi::NormalizedParamInterface {
public:
    void get_name(std::span<char> text) const override;
    void get_unit(std::span<char> text) const override;

protected:
    /// Both are literals.
    ProductParam(std::string_view name, std::string_view unit) : name_(name), unit_(unit) {}

private:
    std::string_view name_;
    std::string_view unit_;
};

/// A parameter that works with the plug-in's tempo.
class TimeParam : public ProductParam {
public:
    /// Does nothing, since the parameter is of no use without its time unit.
    void init(double /*default_nat*/, int /*group*/) override {}
    void init_with_time(double default_nat, int group, mppi::TimeUnit& time_unit);

protected:
    using ProductParam::ProductParam;

    mppi::TimeUnit& time_unit() const { return *time_unit_; }

private:
    mppi::TimeUnit* time_unit_ = nullptr;
};

/// Beats per minute. It sets the tempo of the time unit; while it follows the host, it only shows it.
class ParamTempo final : public TimeParam {
public:
    static constexpr float min_tempo = 60;
    static constexpr float max_tempo = 240;

    ParamTempo() : TimeParam("Tempo", "BPM") {}

    void set_follow_host(bool follow) { follow_host_ = follow; }
    void set_host_tempo(float tempo);

    void update() override;
    double conv_nrm_to_nat(float nrm) const override;
    float conv_nat_to_nrm(double nat) const override;
    void conv_nat_to_str(std::span<char> text, double nat) const override;
    std::optional<double> conv_str_to_nat(std::string_view text) const override;

private:
    std::atomic<bool> follow_host_ = true;
};

/// From 0 to 1, typed in percent.
class ShareParam : public ProductParam {
public:
    double conv_nrm_to_nat(float nrm) const override { return nrm; }
    float conv_nat_to_nrm(double nat) const override { return static_cast<float>(nat); }
    std::optional<double> conv_str_to_nat(std::string_view text) const override;

protected:
    explicit ShareParam(std::string_view name) : ProductParam(name, "%") {}
};

/// The wet share, shown as "dry/wet". It may be typed that way, or as the wet percentage alone.
class ParamDryWetMix final : public ShareParam {
public:
    ParamDryWetMix() : ShareParam("Dry/Wet mix") {}

    void conv_nat_to_str(std::span<char> text, double nat) const override;
    std::optional<double> conv_str_to_nat(std::string_view text) const override;
};

class ParamDlyFdbk final : public ShareParam {
public:
    ParamDlyFdbk() : ShareParam("Delay Fdbk") {}

    void conv_nat_to_str(std::span<char> text, double nat) const override;
};

/// Hertz up or down, finest around 0.
class ShiftParam : public ProductParam {
public:
    static constexpr double max_shift = 5000;

    /// The hertz at a distance of 0 to 1 from the middle of the range.
    static double conv_distance_to_shift(double distance);

    double conv_nrm_to_nat(float nrm) const override;
    float conv_nat_to_nrm(double nat) const override;
    void conv_nat_to_str(std::span<char> text, double nat) const override;
    std::optional<double> conv_str_to_nat(std::string_view text) const override;

protected:
    explicit ShiftParam(std::string_view name) : ProductParam(name, "Hz") {}
};

class ParamAmount final : public ShiftParam {
public:
    ParamAmount() : ShiftParam("Amount") {}
};

/// The shift that an input level of 1 adds.
class ParamEnvAmount final : public ShiftParam {
public:
    ParamEnvAmount() : ShiftParam("Env amnt") {}
};

/// From 0.01 to 10 seconds, shown and typed in milliseconds.
class EnvTimeParam : public ProductParam {
public:
    double conv_nrm_to_nat(float nrm) const override;
    float conv_nat_to_nrm(double nat) const override;
    void conv_nat_to_str(std::span<char> text, double nat) const override;
    std::optional<double> conv_str_to_nat(std::string_view text) const override;

protected:
    explicit EnvTimeParam(std::string_view name) : ProductParam(name, "ms") {}
};

class ParamEnvAtkTime final : public EnvTimeParam {
public:
    ParamEnvAtkTime() : EnvTimeParam("Env Atk Time") {}
};

class ParamEnvRelTime final : public EnvTimeParam {
public:
    ParamEnvRelTime() : EnvTimeParam("Env Rel Time") {}
};

/// The code of a `Routing`.
class ParamDlyRouting final : public ProductParam {
public:
    ParamDlyRouting() : ProductParam("Delay routing", "") {}

    Routing get_routing() const;

    bool is_stepped() const override { return true; }
    double conv_nrm_to_nat(float nrm) const override;
    float conv_nat_to_nrm(double nat) const override;
    void conv_nat_to_str(std::span<char> text, double nat) const override;
    std::optional<double> conv_str_to_nat(std::string_view text) const override;
};

/// From 1/128 to 4 beats, shown and typed in the time unit.
class ParamDlyTime final : public TimeParam {
public:
    ParamDlyTime() : TimeParam("Delay Time", "") {}

    /// At the present tempo.
    float get_seconds() const;

    void get_unit(std::span<char> text) const override;
    double conv_nrm_to_nat(float nrm) const override;
    float conv_nat_to_nrm(double nat) const override;
    void conv_nat_to_str(std::span<char> text, double nat) const override;
    std::optional<double> conv_str_to_nat(std::string_view text) const override;
};
