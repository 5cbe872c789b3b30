#include "foundation/txt/arg_num_base.h"

#include <algorithm>

namespace qrv::txt::out {

void ArgNumBase::print() const {
    if (!fits()) {
        print_overflow();
        return;
    }
    const Padding padding = get_padding(get_total_len());
    if (padding.before_char == '0') {
        print_sign();
        print_zero_padding(padding.before);
    } else {
        put(padding.before_char, padding.before);
        print_sign();
    }
    print_groups();
    print_tail();
    put(' ', padding.after);
}

int ArgNumBase::get_sign_len(bool negative) const {
    return negative || format().sign_mode != FmtInfo::SignMode::minus_only ? 1 : 0;
}

void ArgNumBase::put_digits(const Digits& digits, int from, int count) const {
    constexpr std::string_view digit_chars = "0123456789ABCDEF";
    for (int i = 0; i < count; ++i) {
        put(apply_letter_case(digit_chars[digits.at(from - i)]));
    }
}

int ArgNumBase::get_grouped_len() const {
    const int count = get_nbr_integer_digits();
    return format().group == 0 ? count : count + (count - 1) / format().group;
}

void ArgNumBase::print_sign() const {
    const char positive = format().sign_mode == FmtInfo::SignMode::plus ? '+' : ' ';
    put(negative_ ? '-' : positive, get_sign_len(negative_));
}

void ArgNumBase::print_zero_padding(int count) const {
    const std::int64_t group = format().group;
    const int lowest = get_grouped_len();
    for (int column = lowest + count - 1; column >= lowest; --column) {
        put(group > 0 && column % (group + 1) == group ? ' ' : '0');
    }
}

void ArgNumBase::print_groups() const {
    int remaining = get_nbr_integer_digits();
    const int group = format().group > 0 ? format().group : remaining;
    while (remaining > 0) {
        const int count = (remaining - 1) % group + 1;
        print_digits(remaining - 1, count);
        remaining -= count;
        if (remaining > 0) {
            put(' ');
        }
    }
}

void ArgNumBase::print_overflow() const {
    const bool padded = format().alignment != FmtInfo::Alignment::left;
    put('#', padded ? format().width : std::min(format().width, 1));
}

} // namespace qrv::txt::out
