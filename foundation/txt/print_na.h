#pragma once

#include "foundation/txt/print_interface.h"

#include <span>

namespace qrv::txt::out {

/// Prints into the caller's buffer, cutting what does not fit. Nothing is written past the text's terminator.
class PrintNa final : public PrintInterface {
public:
    /// The size of `buffer` counts the terminator.
    explicit PrintNa(std::span<char> buffer) : buffer_(buffer) {}

    void begin() override;
    void put_char(char c) override;
    void end() override;

    void reset() override;
    bool is_truncated() const override;
    int get_len() const override;

private:
    std::size_t capacity() const;

    std::span<char> buffer_;
    std::size_t count_ = 0;
};

} // namespace qrv::txt::out
