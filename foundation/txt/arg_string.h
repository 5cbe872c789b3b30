#pragma once

#include "foundation/txt/arg_base.h"

#include <string_view>

namespace qrv::txt::out {

/// Prints a string, cut to the width.
class ArgString final : public ArgBase {
public:
    ArgString(DevInterface& device, const FmtInfo& format, std::string_view text)
        : ArgBase(device, format), text_(text) {}

    void print() const;

private:
    std::string_view get_shown_part() const;

    std::string_view text_;
};

} // namespace qrv::txt::out
