#include "foundation/txt/fmt_info.h"

#include "foundation/txt/string_utils.h"

#include <algorithm>

namespace qrv::txt::out {
namespace {

/// Takes a spec apart from the front. After a failure what it hands out means nothing.
class SpecReader {
public:
    SpecReader(std::string_view spec, std::span<const int> params) : spec_(spec), params_(params) {}

    bool at_end() const { return spec_.empty(); }
    bool has_failed() const { return failed_; }

    char take_char() {
        if (at_end()) {
            failed_ = true;
            return '\0';
        }
        const char c = spec_.front();
        spec_.remove_prefix(1);
        return c;
    }

    int take_count() { return std::max(take_number(), 0); }
    int take_optional_number() { return at_digit() || spec_.find_first_of("!$") == 0 ? take_number() : 0; }

private:
    bool at_digit() const { return !at_end() && is_digit(spec_.front()); }

    int take_number() {
        if (at_digit()) {
            return take_decimal();
        }
        switch (take_char()) {
        case '!':
            return get_param(++params_taken_);
        case '$':
            return get_param(take_number());
        default:
            return fail();
        }
    }

    int take_decimal() {
        int value = 0;
        while (at_digit()) {
            if (value >= std::numeric_limits<int>::max() / 10) {
                return fail();
            }
            value = value * 10 + (take_char() - '0');
        }
        return value;
    }

    int get_param(int number) {
        return number >= 1 && number <= std::ssize(params_) ? params_[number - 1] : fail();
    }

    int fail() {
        failed_ = true;
        return 0;
    }

    std::string_view spec_;
    std::span<const int> params_;
    int params_taken_ = 0;
    bool failed_ = false;
};

void set_base(FmtInfo& info, int base, char letter) {
    info.base = base;
    info.letter_case = letter == to_upper(letter) ? FmtInfo::LetterCase::upper : FmtInfo::LetterCase::lower;
}

void set_notation(FmtInfo& info, FmtInfo::Notation notation, int exponent_digits) {
    info.notation = notation;
    info.exponent_digits = exponent_digits;
}

void apply_next_letter(FmtInfo& info, SpecReader& reader) {
    const char letter = reader.take_char();
    // clang-format off
    switch (to_lower(letter)) {
    case '+': info.sign_mode = FmtInfo::SignMode::plus; break;
    case '-': info.sign_mode = FmtInfo::SignMode::space; break;
    case 'b': set_base(info, 2, letter); break;
    case 'd': set_base(info, 10, letter); break;
    case 'x': set_base(info, 16, letter); break;
    case 'e': set_notation(info, FmtInfo::Notation::exponent, reader.take_optional_number()); break;
    case 'g': set_notation(info, FmtInfo::Notation::automatic, reader.take_optional_number()); break;
    case 'f': info.notation = FmtInfo::Notation::fixed; break;
    case 'l': info.alignment = FmtInfo::Alignment::left; break;
    case 'r': info.alignment = FmtInfo::Alignment::right; break;
    case 'c': info.alignment = FmtInfo::Alignment::centre; break;
    case 'k': info.alignment = FmtInfo::Alignment::pad_after; break;
    case 'm': info.width = reader.take_count(); break;
    case 'p': info.precision = reader.take_count(); break;
    case 's': info.group = reader.take_count(); break;
    case 'o': info.keep_zeros = false; break;
    case 'v': info.keep_zeros = true; break;
    case 't': info.truncate = true; break;
    case 'w': info.fill = reader.take_char(); break;
    default: break;
    }
    // clang-format on
}

} // namespace

std::optional<FmtInfo> FmtInfo::parse(std::string_view spec, std::span<const int> params) {
    FmtInfo info;
    for (SpecReader reader(spec, params); !reader.at_end();) {
        apply_next_letter(info, reader);
        if (reader.has_failed()) {
            return std::nullopt;
        }
    }
    return info;
}

} // namespace qrv::txt::out
