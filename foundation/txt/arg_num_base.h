#pragma once

#include "foundation/txt/arg_base.h"
#include "foundation/txt/digits.h"

namespace qrv::txt::out {

/// The layout that all numbers share: sign, padding, digit groups, and "#" for what does not fit.
class ArgNumBase : public ArgBase {
public:
    void print() const;

protected:
    ArgNumBase(DevInterface& device, const FmtInfo& format, bool negative)
        : ArgBase(device, format), negative_(negative) {}

    virtual bool fits() const = 0;
    virtual int get_total_len() const = 0;
    /// The digits before the point, which are the ones that get grouped.
    virtual int get_nbr_integer_digits() const = 0;
    /// Prints `count` of those, going down from `from`; 0 is the one next to the point.
    virtual void print_digits(int from, int count) const = 0;
    /// Whatever follows them.
    virtual void print_tail() const {}

    /// The sign and the grouped integer digits.
    int get_head_len() const { return get_sign_len(negative_) + get_grouped_len(); }
    int get_sign_len(bool negative) const;
    void put_digits(const Digits& digits, int from, int count) const;

private:
    int get_grouped_len() const;
    void print_sign() const;
    void print_zero_padding(int count) const;
    void print_groups() const;
    void print_overflow() const;

    bool negative_;
};

} // namespace qrv::txt::out
