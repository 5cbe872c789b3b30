#pragma once

#include "foundation/txt/arg_num_base.h"

namespace qrv::txt::out {

/// Prints a double in fixed or exponent notation. Beyond the digits that identify it come zeros, and a
/// fraction that does not fit the width is shortened.
class ArgFloat final : public ArgNumBase {
public:
    /// Throws std::runtime_error unless `value` is finite, and stays so when it is rounded.
    ArgFloat(DevInterface& device, const FmtInfo& format, double value);

private:
    bool fits() const override { return fits_; }
    int get_total_len() const override;
    int get_nbr_integer_digits() const override;
    void print_digits(int from, int count) const override;
    void print_tail() const override;

    void lay_out();
    bool wants_exponent() const;
    void round(double magnitude);
    void drop_trailing_zeros();

    int get_nbr_exponent_digits() const;
    int get_exponent_len() const;
    void print_exponent() const;

    Digits digits_;
    /// The position of the digit before the point; 0 in fixed notation.
    int exponent_ = 0;
    int fraction_digits_ = 0;
    bool exponent_form_ = false;
    bool has_point_ = false;
    bool fits_ = true;
};

} // namespace qrv::txt::out
