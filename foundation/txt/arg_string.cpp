#include "foundation/txt/arg_string.h"

#include <algorithm>

namespace qrv::txt::out {

void ArgString::print() const {
    const std::string_view shown = get_shown_part();
    const Padding padding = get_padding(static_cast<int>(shown.size()));
    put(padding.before_char, padding.before);
    for (const char c : shown) {
        put(apply_letter_case(c));
    }
    put(' ', padding.after);
}

std::string_view ArgString::get_shown_part() const {
    const std::size_t length = std::min<std::size_t>(text_.size(), format().width);
    const std::size_t excess = text_.size() - length;
    switch (format().alignment) {
    case FmtInfo::Alignment::right:
        return text_.substr(excess);
    case FmtInfo::Alignment::centre:
        return text_.substr(excess / 2, length);
    default:
        return text_.substr(0, length);
    }
}

} // namespace qrv::txt::out
