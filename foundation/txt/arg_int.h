#pragma once

#include "foundation/txt/arg_num_base.h"

namespace qrv::txt::out {

/// Prints an integer as a sign and a magnitude, in any base.
class ArgInt final : public ArgNumBase {
public:
    ArgInt(DevInterface& device, const FmtInfo& format, std::int64_t value)
        : ArgNumBase(device, format, value < 0), digits_(Digits::of_integer(value, format.base)) {}

private:
    bool fits() const override { return get_total_len() <= format().width; }
    int get_total_len() const override { return get_head_len(); }
    int get_nbr_integer_digits() const override { return digits_.top() + 1; }
    void print_digits(int from, int count) const override { put_digits(digits_, from, count); }

    Digits digits_;
};

} // namespace qrv::txt::out
