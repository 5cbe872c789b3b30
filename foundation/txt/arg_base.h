#pragma once

#include "foundation/txt/dev_interface.h"
#include "foundation/txt/fmt_info.h"

namespace qrv::txt::out {

/// Base of the printers, each of which lives for one placeholder.
class ArgBase {
public:
    virtual ~ArgBase() = default;

protected:
    struct Padding {
        int before = 0;
        int after = 0;
        char before_char = ' ';
    };

    ArgBase(DevInterface& device, const FmtInfo& format) : device_(device), format_(format) {}

    const FmtInfo& format() const { return format_; }
    /// What brings a text of `length` characters to the width.
    Padding get_padding(int length) const;
    char apply_letter_case(char c) const;
    void put(char c, int count = 1) const;

private:
    DevInterface& device_;
    FmtInfo format_;
};

} // namespace qrv::txt::out
