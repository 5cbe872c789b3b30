#include "framework/params/normalized_param_interface.h"

#include "framework/params/normalized_value.h"

#include <cmath>

namespace mppi {

static_assert(std::atomic<double>::is_always_lock_free && std::atomic<float>::is_always_lock_free);

void NormalizedParamInterface::init(double default_nat, int group) {
    store_nat(default_nat);
    group_ = group;
    default_nrm_ = nrm_;
}

void NormalizedParamInterface::set_nrm_val(float nrm) {
    if (const auto limited = limit_nrm(nrm)) {
        store(*limited, conv_nrm_to_nat(*limited));
        update();
        notify_listener();
    }
}

void NormalizedParamInterface::set_nat_val(double nat) {
    if (!std::isnan(nat)) {
        store_nat(nat);
        update();
        notify_listener();
    }
}

void NormalizedParamInterface::conv_nrm_to_str(std::span<char> text, float nrm) const {
    conv_nat_to_str(text, conv_nrm_to_nat(nrm));
}

std::optional<float> NormalizedParamInterface::conv_str_to_nrm(std::string_view text) const {
    const auto nat = conv_str_to_nat(text);
    return nat ? std::optional(conv_nat_to_nrm(*nat)) : std::nullopt;
}

void NormalizedParamInterface::get_text(std::span<char> text) const {
    conv_nat_to_str(text, nat_);
}

void NormalizedParamInterface::store_nat(double nat) {
    // Rounding can put the end of a range a hair outside.
    store(limit_nrm(conv_nat_to_nrm(nat)).value_or(0), nat);
}

void NormalizedParamInterface::store(float nrm, double nat) {
    nrm_ = nrm;
    // A typed "-0" is 0, and is shown so.
    nat_ = nat == 0 ? 0 : nat;
    // Two writers at once could each leave one half, and the host would show another value than is heard.
    // So the normalized value decides, and whoever finds that it has changed makes the natural one follow.
    for (float current = nrm_; current != nrm; current = nrm_) {
        nrm = current;
        nat_ = conv_nrm_to_nat(nrm);
    }
}

} // namespace mppi
