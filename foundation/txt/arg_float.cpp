#include "foundation/txt/arg_float.h"

#include "foundation/math/float_multi_prec.h"

#include <algorithm>
#include <cmath>

namespace qrv::txt::out {
namespace {

constexpr int max_automatic_integer_digits = 10;

int round_down_to_multiple(int value, int step) {
    const int remainder = value % step;
    return value - remainder - (remainder < 0 ? step : 0);
}

} // namespace

ArgFloat::ArgFloat(DevInterface& device, const FmtInfo& format, double value)
    : ArgNumBase(device, format, value < 0),
      digits_(value == 0 ? Digits() : Digits::of_double(std::fabs(value), format.base)) {
    lay_out();
    if (value != 0 && !format.truncate) {
        round(std::fabs(value));
    }
    if (!format.keep_zeros) {
        drop_trailing_zeros();
    }
}

void ArgFloat::lay_out() {
    exponent_form_ = wants_exponent();
    exponent_ = exponent_form_ ? round_down_to_multiple(digits_.top(), std::max(format().group, 1)) : 0;
    has_point_ = format().precision > 0;

    const int room = format().width - get_head_len() - get_exponent_len();
    fits_ = fits_ && room >= 0;
    fraction_digits_ = std::clamp(room - 1, 0, format().precision);
}

bool ArgFloat::wants_exponent() const {
    if (format().notation != FmtInfo::Notation::automatic) {
        return format().notation == FmtInfo::Notation::exponent;
    }
    return digits_.top() >= max_automatic_integer_digits || digits_.top() < -format().precision;
}

void ArgFloat::round(double magnitude) {
    // With half a unit of the last shown digit added, leaving out the further digits rounds.
    using Number = math::FloatMultiPrec<4>;
    const Number half_unit = Number(format().base).power(exponent_ - fraction_digits_).scale_by_pow2(-1);
    digits_ = Digits::of_double((Number::from_dbl(magnitude) + half_unit).to_dbl(), format().base);
    // A carry may have added a digit in front.
    lay_out();
}

void ArgFloat::drop_trailing_zeros() {
    fraction_digits_ = std::clamp(exponent_ - digits_.bottom(), 0, fraction_digits_);
    while (fraction_digits_ > 0 && digits_.at(exponent_ - fraction_digits_) == 0) {
        --fraction_digits_;
    }
    has_point_ = fraction_digits_ > 0;
}

int ArgFloat::get_total_len() const {
    return get_head_len() + (has_point_ ? 1 : 0) + fraction_digits_ + get_exponent_len();
}

int ArgFloat::get_nbr_integer_digits() const {
    return std::max(digits_.top() - exponent_, 0) + 1;
}

int ArgFloat::get_nbr_exponent_digits() const {
    return std::max(Digits::of_integer(exponent_, format().base).top() + 1, format().exponent_digits);
}

int ArgFloat::get_exponent_len() const {
    return exponent_form_ ? 1 + get_sign_len(exponent_ < 0) + get_nbr_exponent_digits() : 0;
}

void ArgFloat::print_digits(int from, int count) const {
    put_digits(digits_, exponent_ + from, count);
}

void ArgFloat::print_tail() const {
    if (has_point_) {
        put('.');
        print_digits(-1, fraction_digits_);
    }
    if (exponent_form_) {
        print_exponent();
    }
}

void ArgFloat::print_exponent() const {
    put(apply_letter_case('e'));
    put(exponent_ < 0 ? '-' : '+', get_sign_len(exponent_ < 0));
    const int count = get_nbr_exponent_digits();
    put_digits(Digits::of_integer(exponent_, format().base), count - 1, count);
}

} // namespace qrv::txt::out
