#pragma once

#include "framework/params/mod_dest.h"
#include "framework/params/normalized_param_interface.h"

#include <array>
#include <atomic>

namespace mppi {

/// A parameter with a modulation input. One thread drives the modulation; any thread may read it.
class MidiModParam : public MPCInterface, public virtual NormalizedParamInterface {
public:
    /// The samples of a block that can each have their own modulation.
    static constexpr int max_samples = 128;

    void init(double default_nat, int group) override;
    float get_mod_val(int sample_index) const override;

    int get_nbr_mod_dests() const override { return 1; }
    const ModDest& get_mod_dest(int /*index*/) const override { return mod_dest_; }
    ModDest& use_mod_dest(int /*index*/) override { return mod_dest_; }
    void update_mod() override;
    void clear_mod() override;
    void set_curve(int curve) override;
    void set_amount(float amount) override;
    int get_nbr_curves() const override;

    /// Whether to keep a modulation for each sample. Forgets the ones kept so far.
    void set_per_sample(bool per_sample);
    /// A second listener, for changes of the modulation only. Null for none; not owned.
    void set_extra_listener(NotifiedInterface* listener) { extra_listener_ = listener; }

private:
    static bool is_in_block(int sample_index) { return sample_index >= 0 && sample_index < max_samples; }
    void forget_responses();
    void announce_modulation();
    void notify_extra_listener();

    NotifiedInterface* extra_listener_ = nullptr;
    ModDest mod_dest_;
    int curve_ = 0;
    std::atomic<float> amount_ = 0;
    std::atomic<float> latest_response_ = 0;
    std::array<std::atomic<float>, max_samples> sample_responses_{};
    std::atomic<bool> has_index_ = false;
    std::atomic<bool> per_sample_ = false;
};

/// A parameter that adds its modulation to its normalized value.
class MidiAutoParam : public MidiModParam {
public:
    void init(double default_nat, int group) override;
    void update() override;
    double get_nat_val(int sample_index) const override;

private:
    float get_modulated_nrm(int sample_index) const;

    std::atomic<float> modulated_nat_ = 0;
};

} // namespace mppi
