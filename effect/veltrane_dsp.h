#pragma once

#include "effect/param_index.h"
#include "effect/process_gate.h"
#include "effect/product_params.h"
#include "effect/signal_path.h"
#include "framework/midi/midi_receiver_interface.h"
#include "framework/params/full_lfo_param.h"
#include "framework/params/io_bus.h"
#include "framework/params/notification.h"
#include "framework/params/plugin_internal.h"
#include "framework/params/setting_dsp_mixin.h"
#include "framework/shared_name.h"

#include <memory>
#include <string>
#include <string_view>

/// The frequency shifter as the framework drives it: owns the parameters and feeds them to the signal path.
///
/// A parameter written on any thread only raises a flag; the audio thread takes the new values over before
/// its next sub-block. It runs at 44100 Hz until the host names a rate.
class VeltraneDsp final : public mppi::MidiReceiverInterface,
                          public mppi::NotifierInterface,
                          public mppi::PluginInternal,
                          public mppi::SettingDspMixin {
public:
    VeltraneDsp();

    void init() override;
    void set_default_state() override;
    void deinit() override { clear(); }

    mppi::HostDspInterface* get_host() const override { return host_.get(); }
    void set_host(std::unique_ptr<mppi::HostDspInterface> host) override { host_ = std::move(host); }
    mppi::GuiInterface* get_gui() const override { return gui_; }
    void set_gui(mppi::GuiInterface* gui) override { gui_ = gui; }

    int get_nbr_input_buses() const override { return 1; }
    const mppi::IoBus& get_input_bus(int /*bus*/) const override { return input_bus_; }
    int get_nbr_output_buses() const override { return 1; }
    const mppi::IoBus& get_output_bus(int /*bus*/) const override { return output_bus_; }

    int get_min_sample_rate() const override { return 22050; }
    int get_max_sample_rate() const override { return 384000; }
    /// Ignores a rate that the effect cannot run at. A block that is processed meanwhile is silent.
    void set_sample_rate(float rate) override;

    int get_nbr_params() const override { return ParamIndex::count; }
    /// The index after the last parameter's restarts the LFO at the phase `value`.
    void set_mod_value(int index, float value) override;

    void set_program_name(std::string_view name) override { program_name_.store(name); }
    std::string get_program_name() const override { return program_name_.load().data(); }
    void set_param_values(const mppi::ProgramSlot& program) override;
    void get_param_values(mppi::ProgramSlot& program) override {
        PluginInternal::store_param_values(program);
    }
    void store_param_values(mppi::ProgramSlot& /*program*/) override {}
    void apply_bank(basic::LockFreeBuffer<mppi::BankManager>& /*banks*/) override {}
    basic::SerializableInterface* get_state_serializer() override { return nullptr; }

    double get_num_info(std::string_view key) const override;
    std::string get_str_info(std::string_view key) const override;
    std::unique_ptr<mppi::BkgInterface> get_bkg_task() override { return nullptr; }

    void reset() override;
    /// Doubles or halves the tempo into the parameter's range; ignores one that is not positive and finite.
    void set_host_tempo(float tempo) override;
    bool process_replacing(float* const* outputs, const float* const* inputs, int frames,
                           bool in_silent) override;
    bool process_adding(float* const* outputs, const float* const* inputs, int frames,
                        bool in_silent) override;

private:
    struct AmountModifier {
        static constexpr double limit = ShiftParam::max_shift;
    };

    struct AmountDepthModifier {
        static double conv_depth(double depth) { return ShiftParam::conv_distance_to_shift(depth); }
    };

    template <class Param>
    Param* create_param(int index, mppi::NotificationFlag& flag);
    void create_params();
    void init_midi();
    void update_follow_host();

    /// Returns whether the output may go on sounding without an input.
    bool process(float* const* outputs, const float* const* inputs, int frames, bool accumulate);
    void update_params();
    void clear_buffers();
    double get_nat(int index) const { return get_param(index).get_nat(); }

    std::unique_ptr<mppi::HostDspInterface> host_;
    mppi::GuiInterface* gui_ = nullptr;
    mppi::SharedName program_name_{"Veltrane default"};
    mppi::IoBus input_bus_;
    mppi::IoBus output_bus_;

    // Owned by the parameter list.
    ParamTempo* param_tempo_ = nullptr;
    ParamDlyRouting* param_dly_routing_ = nullptr;
    ParamDlyTime* param_dly_time_ = nullptr;

    mppi::NotificationFlag flag_tempo_{true};
    mppi::NotificationFlag flag_mix_{true};
    mppi::NotificationFlag flag_env_{true};
    mppi::NotificationFlag flag_delay_{true};
    mppi::NotificationFlag reset_pending_;

    // The gate guards the other two, which belong to the audio thread.
    ProcessGate gate_;
    mppi::FullLfoParam<AmountModifier, 1, AmountDepthModifier> amount_lfo_;
    SignalPath path_;
};
