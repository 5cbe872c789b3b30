#pragma once

#include "effect/dsp/osc_lfo.h"
#include "effect/dsp/ramp.h"
#include "foundation/shared_ptr.h"
#include "framework/params/full_lfo_param_base.h"
#include "framework/params/lfo_params.h"
#include "framework/params/notification.h"
#include "framework/params/plugin_internal.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace mppi {

/// A parameter that glides to its new values and is moved by an LFO with a period, a depth and a waveform.
///
/// Any thread may write the four parameters. That only raises flags: the glide, the oscillator and the
/// output belong to the audio thread, or to whichever thread sets the DSP up while it is not processing.
///
/// - `Modifier::limit`: the LFO takes the output no further from 0 than this.
/// - `N`: the default period, in beats.
/// - `DepthModifier::conv_depth(double)`: the LFO's excursion, in the base parameter's unit, for a depth
///   from 0 to 1.
template <class Modifier, int N, class DepthModifier>
class FullLfoParam final : public FullLfoParamBase, public NotifiedInterface, public NotifierInterface {
public:
    /// Adds `base`, which is initialised, then the period, the depth and the waveform to the owner's
    /// parameters, and itself to the owner's LFOs.
    void init(const PluginInternal::ParamPtr& base, PluginInternal& owner, int depth_group, int period_group,
              int wave_group) {
        time_unit_ = &owner.get_time_unit();
        std::array<char, max_name_size> name{};
        base->get_name(name);

        const auto period = qrv::mem::make_shared<Period>();
        const auto depth = qrv::mem::make_shared<ParamLfoDepth>();
        const auto waveform = qrv::mem::make_shared<ParamLfoWf>();
        period->init(Period::default_beats, period_group, name.data(), *time_unit_);
        depth->init_named(0, depth_group, name.data());
        waveform->init_named(0, wave_group, name.data());
        base_ = base;
        period_ = period.get();
        depth_ = depth.get();
        waveform_ = waveform.get();

        for (const auto& param : std::array<PluginInternal::ParamPtr, 4>{base, period, depth, waveform}) {
            param->set_listener(this);
            owner.add_owned_param(param);
        }
        owner.add_lfo(*this);

        configure_oscillator();
        update_value();
    }

    void set_default_state(double base_default) {
        base_->set_nat_val(base_default);
        depth_->set_nat_val(0);
        period_->set_nat_val(Period::default_beats);
        waveform_->set_nat_val(0);
        update_value();
    }

    void set_sample_freq(float sample_freq) {
        lfo_.set_sample_freq(sample_freq);
        ramp_.set_sample_freq(sample_freq);
    }

    /// In seconds.
    void set_glide_time(float time) { ramp_.set_time(time); }

    void notify(NotifierInterface* source) override {
        if (source == base_.get()) {
            base_changed_.set();
        }
        dirty_.set();
        notify_listener();
    }

    void retrigger(float phase) override {
        retrigger_phase_ = phase;
        retrigger_pending_.set();
    }

    void update_tempo() override { lfo_.set_period(time_unit_->conv_beats_to_sec(period_->get_nat())); }

    /// Takes up what was written since, and moves on. The listener is told while the output moves.
    void process_block(int nbr_samples) {
        if (base_changed_.test_and_clear()) {
            ramp_.set_target(static_cast<float>(base_->get_nat()));
        }
        if (dirty_.test_and_clear()) {
            configure_oscillator();
        }
        if (retrigger_pending_.test_and_clear()) {
            lfo_.set_phase(retrigger_phase_);
        }

        ramp_.advance(nbr_samples);
        if (is_oscillating()) {
            lfo_.advance(nbr_samples);
        }
        const bool is_moving = is_oscillating() || ramp_.get_val() != output_;
        compute_output();
        if (is_moving) {
            notify_listener();
        }
    }

    /// Takes up what was written since, with the glide at its end and the LFO at its start.
    void update_value() {
        base_changed_.clear();
        ramp_.jump_to(static_cast<float>(base_->get_nat()));
        lfo_.reset();
        if (dirty_.test_and_clear()) {
            configure_oscillator();
        }
        compute_output();
        notify_listener();
    }

    /// The base value with the LFO's share, as of the last block.
    double get_output() const { return output_; }

private:
    using Period = ParamLfoPer<N>;
    static constexpr std::size_t max_name_size = 128;

    bool is_oscillating() const { return lfo_.get_depth() > 0; }

    void configure_oscillator() {
        lfo_.set_shape(static_cast<dsp::OscLfo::Shape>(static_cast<int>(waveform_->get_nat())));
        update_tempo();
        lfo_.set_depth(static_cast<float>(DepthModifier::conv_depth(depth_->get_nat())));
        if (!is_oscillating()) {
            lfo_.set_phase(0);
        }
    }

    void compute_output() {
        output_ = ramp_.get_val();
        if (is_oscillating()) {
            const double lfo_part = lfo_.get_val() * lfo_.get_depth();
            output_ = std::clamp<double>(output_ + lfo_part, -Modifier::limit, Modifier::limit);
        }
    }

    const TimeUnit* time_unit_ = nullptr;
    PluginInternal::ParamPtr base_;
    Period* period_ = nullptr;
    ParamLfoDepth* depth_ = nullptr;
    ParamLfoWf* waveform_ = nullptr;

    NotificationFlag base_changed_;
    NotificationFlag dirty_;
    NotificationFlag retrigger_pending_;
    std::atomic<float> retrigger_phase_ = 0;

    dsp::OscLfo lfo_;
    dsp::Ramp ramp_;
    double output_ = 0;
};

} // namespace mppi
