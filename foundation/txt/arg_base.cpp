#include "foundation/txt/arg_base.h"

#include "foundation/txt/string_utils.h"

namespace qrv::txt::out {

ArgBase::Padding ArgBase::get_padding(int length) const {
    const int pad = format_.width - length;
    if (format_.width == FmtInfo::no_width || pad <= 0) {
        return {};
    }
    switch (format_.alignment) {
    case FmtInfo::Alignment::right:
        return {.before = pad, .before_char = format_.fill};
    case FmtInfo::Alignment::centre:
        return {.before = pad / 2, .after = pad - pad / 2};
    case FmtInfo::Alignment::pad_after:
        return {.after = pad};
    default:
        return {};
    }
}

char ArgBase::apply_letter_case(char c) const {
    switch (format_.letter_case) {
    case FmtInfo::LetterCase::upper:
        return to_upper(c);
    case FmtInfo::LetterCase::lower:
        return to_lower(c);
    default:
        return c;
    }
}

void ArgBase::put(char c, int count) const {
    for (int i = 0; i < count; ++i) {
        device_.put_char(c);
    }
}

} // namespace qrv::txt::out
