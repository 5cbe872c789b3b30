#pragma once

#include <array>
#include <cstdint>

namespace qrv::txt::out {

/// The digits of a number, each known by its position: the power of the base that it stands for.
class Digits {
public:
    /// Zero.
    Digits() = default;
    /// Of the magnitude of `value`.
    static Digits of_integer(std::int64_t value, int base);
    /// The shortest that identify `magnitude`, which is above 0. Throws std::runtime_error unless it is
    /// finite.
    static Digits of_double(double magnitude, int base);

    /// The positions of the first digit and of the last one that is stored.
    int top() const { return top_; }
    int bottom() const { return top_ - count_ + 1; }
    /// 0 outside of those.
    int at(int position) const {
        return position <= top_ && position >= bottom() ? digits_[top_ - position] : 0;
    }

private:
    /// From the top down; enough for base 2.
    std::array<std::uint8_t, 64> digits_{};
    int count_ = 0;
    int top_ = 0;
};

} // namespace qrv::txt::out
