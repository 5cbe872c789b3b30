/*
 * Turns the value of a modulation source into an offset on a parameter's normalized value.
 * update_mod() sends the source through the response curve and stores the result, get_mod_val()
 * scales it by the amount, and MidiAutoParam limits the sum and converts it to the natural value.
 * The stored responses are atomics, so other threads can read them while one thread drives the
 * modulation.
 */
#include "framework/params/midi_mod_param.h"

#include "framework/params/mod_curve.h"
#include "framework/params/normalized_value.h"

namespace mppi {

void MidiModParam::init(double default_nat, int group) {
    NormalizedParamInterface::init(default_nat, group);
    // The destination gets a copy of the name, so whatever get_name() builds on must be set before
    // init().
    std::array<char, 256> name{};
    get_name(name);
    mod_dest_.set_name(name.data());
    mod_dest_.set_owner(this);
    set_per_sample(false);
}

float MidiModParam::get_mod_val(int sample_index) const {
    const bool has_own_response = per_sample_ && has_index_ && is_in_block(sample_index);
    // The amount is applied on reading; a response of 0.5 with an amount of 0.4 gives 0.2.
    return (has_own_response ? sample_responses_[sample_index] : latest_response_) * amount_;
}

void MidiModParam::update_mod() {
    const ModSourceInterface* source = mod_dest_.get_source();
    if (source == nullptr) {
        clear_mod();
        return;
    }
    const auto response = static_cast<float>(apply_mod_curve(curve_, source->get_value()));
    const int sample_index = source->get_sample_index();
    // Without an index the value holds for the whole block, and get_mod_val() then passes over the
    // samples kept earlier.
    has_index_ = sample_index >= 0;
    if (per_sample_ && is_in_block(sample_index)) {
        sample_responses_[sample_index] = response;
    }
    latest_response_ = response;
    announce_modulation();
}

void MidiModParam::clear_mod() {
    forget_responses();
    announce_modulation();
}

void MidiModParam::set_curve(int curve) {
    curve_ = curve;
    notify_extra_listener();
}

void MidiModParam::set_amount(float amount) {
    amount_ = amount;
    notify_extra_listener();
}

int MidiModParam::get_nbr_curves() const {
    return nbr_mod_curves;
}

void MidiModParam::set_per_sample(bool per_sample) {
    per_sample_ = per_sample;
    forget_responses();
}

void MidiModParam::forget_responses() {
    latest_response_ = 0;
    for (auto& response : sample_responses_) {
        response = 0;
    }
}

void MidiModParam::announce_modulation() {
    // Comes first, so that the listeners already find the new modulated value.
    update();
    notify_listener();
    notify_extra_listener();
}

void MidiModParam::notify_extra_listener() {
    if (extra_listener_ != nullptr) {
        extra_listener_->notify(this);
    }
}

void MidiAutoParam::init(double default_nat, int group) {
    MidiModParam::init(default_nat, group);
    // The base init() does not run update(), so the cached value is set here.
    modulated_nat_ = static_cast<float>(default_nat);
}

void MidiAutoParam::update() {
    // A writer that was overtaken by another must not leave its older result behind.
    float nrm = 0;
    // The loop can end because get_modulated_nrm() never gives NaN, which would differ even from
    // itself.
    do {
        nrm = get_modulated_nrm(latest);
        modulated_nat_ = static_cast<float>(conv_nrm_to_nat(nrm));
    } while (nrm != get_modulated_nrm(latest));
}

double MidiAutoParam::get_nat_val(int sample_index) const {
    return sample_index < 0 ? modulated_nat_.load() : conv_nrm_to_nat(get_modulated_nrm(sample_index));
}

float MidiAutoParam::get_modulated_nrm(int sample_index) const {
    const float nrm = get_nrm_val();
    // 0.8 with a modulation of 0.5 is limited to 1. A modulation that is NaN leaves the
    // unmodulated value.
    return limit_nrm(nrm + get_mod_val(sample_index)).value_or(nrm);
}

} // namespace mppi
