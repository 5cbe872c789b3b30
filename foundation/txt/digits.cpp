#include "foundation/txt/digits.h"

#include "foundation/math/float_multi_prec_print.h"

#include <algorithm>
#include <cstdlib>

namespace qrv::txt::out {

Digits Digits::of_integer(std::int64_t value, int base) {
    Digits result;
    // The sign is dropped digit by digit, since the most negative value has no positive twin.
    do {
        result.digits_[result.count_++] = static_cast<std::uint8_t>(std::abs(value % base));
        value /= base;
    } while (value != 0);
    std::reverse(result.digits_.begin(), result.digits_.begin() + result.count_);
    result.top_ = result.count_ - 1;
    return result;
}

Digits Digits::of_double(double magnitude, int base) {
    math::FloatMultiPrecPrint<4> generator;
    generator.set_value(magnitude, base);
    Digits result;
    result.top_ = generator.get_top_pos();
    for (generator.start(); generator.has_digit(); generator.next_digit()) {
        result.digits_[result.count_++] = static_cast<std::uint8_t>(generator.get_digit());
    }
    return result;
}

} // namespace qrv::txt::out
