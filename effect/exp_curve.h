#pragma once

#include <cmath>
#include <numbers>

// A curve from (0, 0) to (1, 1) that is fine near 0 and exponential over about `decades` further up.

/// (10^(decades x) - 1) / (10^decades - 1)
inline double exp_curve(double x, double decades) {
    const double log_span = decades * std::numbers::ln10;
    return (std::exp(x * log_span) - 1) / (std::exp(log_span) - 1);
}

inline double inverse_exp_curve(double y, double decades) {
    const double log_span = decades * std::numbers::ln10;
    return std::log((std::exp(log_span) - 1) * y + 1) / log_span;
}
