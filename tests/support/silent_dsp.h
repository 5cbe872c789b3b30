/*
 * Supplies a do-nothing DSP and a linear parameter to build test plug-ins on. The DSP stores the
 * host, which it owns, and the editor, which it does not, and meets the other calls with fixed
 * answers or no action. A derived DSP adds its parameters in init(), overrides the calls that its
 * test is about, and falls back on these answers for the rest.
 */
#pragma once

#include "foundation/txt/string_utils.h"
#include "framework/info_keys.h"
#include "framework/params/io_bus.h"
#include "framework/params/plugin_internal.h"
#include "framework/params/setting_dsp_mixin.h"
#include "framework/params/typed_number.h"

#include <string>
#include <utility>

namespace test {

/// A parameter that runs evenly from `min` to `max`, and shows whole numbers.
class LinearParam : public mppi::NormalizedParamInterface {
public:
    // `max` may lie below `min`, which makes the value fall as the normalized one rises: from 2 to
    // -2, 0.25 gives 1. The two must differ, because conv_nat_to_nrm() divides by their distance.
    explicit LinearParam(std::string name, double min = 0, double max = 100)
        : name_(std::move(name)), min_(min), span_(max - min) {}

    void get_name(std::span<char> text) const override { qrv::txt::copy_str_bounded(text, name_); }
    void get_unit(std::span<char> text) const override { qrv::txt::copy_str_bounded(text, "Hz"); }
    double conv_nrm_to_nat(float nrm) const override { return min_ + nrm * span_; }
    float conv_nat_to_nrm(double nat) const override { return static_cast<float>((nat - min_) / span_); }
    void conv_nat_to_str(std::span<char> text, double nat) const override {
        // The cast drops the fraction, so 99.9 shows as 99 and -1.5 as -1.
        qrv::txt::copy_str_bounded(text, std::to_string(static_cast<int>(nat)));
    }
    std::optional<double> conv_str_to_nat(std::string_view text) const override {
        return mppi::parse_number(text);
    }

private:
    std::string name_;
    double min_;
    double span_;
};

/// A DSP that has the framework's own parts and does nothing else. Tests add parameters and override what
/// they watch.
class SilentDsp : public mppi::PluginInternal, public mppi::SettingDspMixin {
public:
    void init() override {}
    void set_default_state() override {}
    void deinit() override { clear(); }

    mppi::HostDspInterface* get_host() const override { return host_.get(); }
    // The host that was set before is destroyed here, so a pointer got from get_host() must not be
    // kept across this call.
    void set_host(std::unique_ptr<mppi::HostDspInterface> host) override { host_ = std::move(host); }
    mppi::GuiInterface* get_gui() const override { return gui_; }
    void set_gui(mppi::GuiInterface* gui) override { gui_ = gui; }

    int get_nbr_input_buses() const override { return 1; }
    // The index is ignored, and get_output_bus() returns the same object, so input and output
    // cannot differ here.
    const mppi::IoBus& get_input_bus(int) const override { return bus_; }
    int get_nbr_output_buses() const override { return 1; }
    const mppi::IoBus& get_output_bus(int) const override { return bus_; }
    int get_min_sample_rate() const override { return 44100; }
    int get_max_sample_rate() const override { return 44100; }
    void set_sample_rate(float) override {}

    void set_mod_value(int, float) override {}
    void set_program_name(std::string_view) override {}
    std::string get_program_name() const override { return {}; }
    void set_param_values(const mppi::ProgramSlot&) override {}
    void get_param_values(mppi::ProgramSlot& program) override { store_param_values(program); }
    void apply_bank(basic::LockFreeBuffer<mppi::BankManager>&) override {}
    basic::SerializableInterface* get_state_serializer() override { return nullptr; }

    double get_num_info(std::string_view key) const override {
        // An unknown key gives 0, and in get_str_info() an empty text, so a derived class can pass
        // on whatever it does not answer itself.
        return key == mppi::info_key::plugin_version ? 1.4 : 0;
    }
    std::string get_str_info(std::string_view key) const override {
        if (key == mppi::info_key::plugin_name) {
            return "Test Plug-in";
        }
        return key == mppi::info_key::manufacturer ? "Maker" : "";
    }

    std::unique_ptr<mppi::BkgInterface> get_bkg_task() override { return nullptr; }
    void reset() override {}
    void set_host_tempo(float) override {}
    // The outputs stay untouched, so the caller's buffers keep what they held before.
    bool process_replacing(float* const*, const float* const*, int, bool) override { return true; }
    bool process_adding(float* const*, const float* const*, int, bool) override { return true; }

private:
    std::unique_ptr<mppi::HostDspInterface> host_;
    mppi::GuiInterface* gui_ = nullptr;
    mppi::IoBus bus_{2};
};

} // namespace test
