#pragma once

#include "framework/params/notification.h"

#include <atomic>
#include <optional>
#include <span>
#include <string_view>

namespace mppi {

/// An automatable value, kept both in its natural unit and as the host's number from 0 to 1.
///
/// After init(), any threads may read and write it at once, and none of them allocates or waits.
/// Texts are cut to their buffer and always terminated.
class NormalizedParamInterface : public NotifierInterface {
public:
    /// The sample index that asks for the value of the last update().
    static constexpr int latest = -1;

    /// Tells no listener.
    virtual void init(double default_nat, int group);

    virtual void get_name(std::span<char> text) const = 0;
    virtual void get_unit(std::span<char> text) const = 0;
    /// Whether it takes whole natural values only.
    virtual bool is_stepped() const { return false; }
    /// Whether a fade between presets moves it.
    virtual bool is_in_program() const { return true; }

    /// Runs on the writer's thread, after a value is stored and before the listener is told.
    virtual void update() {}

    /// The natural value, with its modulation if the parameter takes any.
    virtual double get_nat_val(int /*sample_index*/) const { return get_nat(); }
    /// What modulation adds to the normalized value.
    virtual float get_mod_val(int /*sample_index*/) const { return 0; }

    virtual double conv_nrm_to_nat(float nrm) const = 0;
    virtual float conv_nat_to_nrm(double nat) const = 0;
    /// The display text, without the unit.
    virtual void conv_nat_to_str(std::span<char> text, double nat) const = 0;
    /// Nothing when the text is not understood.
    virtual std::optional<double> conv_str_to_nat(std::string_view text) const = 0;

    /// Limits the value to 0 to 1, and ignores one that is not a number.
    void set_nrm_val(float nrm);
    /// The value must be within the parameter's range.
    void set_nat_val(double nat);

    /// The natural value as it was written, without modulation.
    double get_nat() const { return nat_; }
    float get_nrm_val() const { return nrm_; }
    float get_default_nrm() const { return default_nrm_; }
    int get_group() const { return group_; }

    void conv_nrm_to_str(std::span<char> text, float nrm) const;
    std::optional<float> conv_str_to_nrm(std::string_view text) const;
    void get_text(std::span<char> text) const;

protected:
    /// Stores both forms of a natural value without running update() or telling the listener.
    void store_nat(double nat);

private:
    void store(float nrm, double nat);

    std::atomic<double> nat_ = 0;
    std::atomic<float> nrm_ = 0;
    int group_ = -1;
    float default_nrm_ = 0;
};

} // namespace mppi
