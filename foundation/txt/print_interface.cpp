#include "foundation/txt/print_interface.h"

#include "foundation/txt/arg_float.h"
#include "foundation/txt/arg_int.h"
#include "foundation/txt/arg_string.h"
#include "foundation/txt/string_utils.h"

#include <algorithm>

namespace qrv::txt::out {
namespace {

/// A run of plain text, or a placeholder.
struct Piece {
    std::string_view text;
    int arg_number = 0; ///< 0 for none.
    std::string_view spec = {};
};

std::string_view take(std::string_view& text, std::size_t count) {
    const std::string_view front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

/// Takes a piece from a format that is not empty; nothing when the format ends inside it.
std::optional<Piece> take_piece(std::string_view& format) {
    if (!format.starts_with('%')) {
        return Piece{take(format, format.find('%'))};
    }
    if (format.size() > 1 && !is_digit(format[1])) {
        const std::string_view pair = take(format, 2);
        return Piece{pair == "%%" ? "%" : pair};
    }
    const std::size_t end = format.find('%', 1);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    Piece piece{.text = {}, .spec = take(format, end + 1).substr(1, end - 1)};
    for (; !piece.spec.empty() && is_digit(piece.spec.front()); piece.spec.remove_prefix(1)) {
        const int number = piece.arg_number * 10 + (piece.spec.front() - '0');
        piece.arg_number = std::min(number, PrintInterface::max_args + 1);
    }
    return piece;
}

/// Nothing for a format that cannot be printed.
std::optional<int> count_needed_args(std::string_view format) {
    int needed = 0;
    while (!format.empty()) {
        const std::optional<Piece> piece = take_piece(format);
        if (!piece || piece->arg_number > PrintInterface::max_args) {
            return std::nullopt;
        }
        needed = std::max(needed, piece->arg_number);
    }
    return needed;
}

} // namespace

PrintInterface& PrintInterface::print(std::string_view format) {
    clear();
    return set_fmt(format);
}

PrintInterface& PrintInterface::print_cont(std::string_view format) {
    continue_ = true;
    return set_fmt(format);
}

PrintInterface& PrintInterface::set_fmt(std::string_view format) {
    if (const std::optional<int> needed = count_needed_args(format)) {
        format_ = format;
        needed_ = *needed;
        added_ = 0;
        print_when_complete();
    } else {
        clear();
    }
    return *this;
}

PrintInterface& PrintInterface::add(const Argument& argument) {
    if (added_ < max_args) {
        arguments_[added_++] = argument;
        print_when_complete();
    }
    return *this;
}

void PrintInterface::clear() {
    format_.reset();
    needed_ = 0;
    added_ = 0;
    continue_ = false;
    begun_ = false;
    reset();
}

void PrintInterface::print_when_complete() {
    if (!format_ || added_ != needed_) {
        return;
    }
    if (!begun_ || !continue_) {
        begin();
        begun_ = true;
    }
    for (std::string_view rest = *format_; !rest.empty();) {
        const Piece piece = take_piece(rest).value();
        for (const char c : piece.text) {
            put_char(c);
        }
        if (piece.arg_number > 0) {
            print_arg(piece.arg_number, piece.spec);
        }
    }
    end();
}

void PrintInterface::print_arg(int number, std::string_view spec) {
    const auto& [value, spec_params] = arguments_[number - 1];
    const std::optional<FmtInfo> format = FmtInfo::parse(spec, spec_params);
    if (!format) {
        return;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        ArgInt(*this, *format, *integer).print();
    } else if (const auto* real = std::get_if<double>(&value)) {
        ArgFloat(*this, *format, *real).print();
    } else {
        ArgString(*this, *format, std::get<std::string_view>(value)).print();
    }
}

} // namespace qrv::txt::out
