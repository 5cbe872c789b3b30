#pragma once

#include <cmath>
#include <cstdint>

namespace dsp {

/// A position in 32.32 fixed point: as fine at the end of a long buffer as at its start.
class Fixed3232 {
public:
    explicit Fixed3232(double x) : value_(static_cast<std::int64_t>(std::floor(x * one))) {}

    /// Rounded down.
    int get_ipart() const { return static_cast<int>(value_ >> frac_bits); }

    float get_frac() const { return static_cast<float>(static_cast<std::uint32_t>(value_)) / one; }

    Fixed3232& operator+=(Fixed3232 other) {
        value_ += other.value_;
        return *this;
    }

private:
    static constexpr int frac_bits = 32;
    static constexpr float one = std::int64_t{1} << frac_bits;

    std::int64_t value_;
};

} // namespace dsp
