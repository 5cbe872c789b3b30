/*
 * Computes all-pass coefficients in closed form, with no iteration towards a solution. The
 * transition width gives the modulus and nome, these and the attenuation give the filter order,
 * and each coefficient then comes from two fast-converging series in the nome. An order of 2n + 1
 * stands for n coefficients throughout.
 */
#include "effect/dsp/phase90_iir_designer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dsp {
namespace {

using std::numbers::pi;

/// The sum of (-1)^i term(i) from i = `first` on, until the terms vanish.
template <class Term>
double sum_alternating(int first, Term term) {
    // The exponents of q grow with the square of i, so for q = 0.13 about a dozen terms are
    // enough. The negated test below also ends the loop on a NaN.
    constexpr double negligible = 1e-100;
    double sum = 0;
    for (int i = first;; ++i) {
        const double value = term(i);
        sum += i % 2 == 0 ? value : -value;
        if (!(std::abs(value) > negligible)) {
            return sum;
        }
    }
}

} // namespace

std::vector<double> Phase90IirDesigner::design(double attenuation_db, double transition) {
    return design_with_nbr_coefs(calc_nbr_coefs(attenuation_db, transition), transition);
}

std::vector<double> Phase90IirDesigner::design_with_nbr_coefs(int nbr_coefs, double transition) {
    const Transition quantities = calc_transition(transition);
    std::vector<double> coefs(nbr_coefs);
    for (int index = 0; index < nbr_coefs; ++index) {
        coefs[index] = calc_coef(index, quantities, 2 * nbr_coefs + 1);
    }
    return coefs;
}

int Phase90IirDesigner::calc_nbr_coefs(double attenuation_db, double transition) {
    return (calc_order(attenuation_db, calc_transition(transition).q) - 1) / 2;
}

Phase90IirDesigner::Transition Phase90IirDesigner::calc_transition(double transition) {
    // `transition` has to lie between 0 and 0.5, both excluded: at 0.5 the modulus is 0, and
    // `calc_coef` divides by it.
    const double k = int_pow(std::tan((1 - 2 * transition) * pi / 4), 2);
    const double kk = std::pow(1 - k * k, 0.25);
    const double e = 0.5 * (1 - kk) / (1 + kk);
    const double e4 = int_pow(e, 4);
    return {.k = k, .q = e * (1 + e4 * (2 + e4 * (15 + 150 * e4)))};
}

int Phase90IirDesigner::calc_order(double attenuation_db, double q) {
    const double power = std::pow(10.0, -attenuation_db / 10);
    const double a = power / (1 - power);
    // For 80 dB and a transition of 0.01, q is 0.1305 and the quotient 19.5. That rounds up to 20,
    // then to the odd 21, which means 10 coefficients.
    const auto order = static_cast<int>(std::ceil(std::log(a * a / 16) / std::log(q)));
    return std::max(order % 2 == 0 ? order + 1 : order, 3);
}

double Phase90IirDesigner::calc_coef(int index, Transition transition, int order) {
    const auto [k, q] = transition;
    const double num = std::pow(q, 0.25) * sum_num_series(q, order, index + 1);
    // The series count from 1, since c = 0 would make every sine 0. A factor of 2 is cancelled
    // from both sums, which turns the denominator's leading 1 into 0.5.
    const double den = sum_den_series(q, order, index + 1) + 0.5;
    const double ww = int_pow(num / den, 2);
    const double x = std::sqrt((1 - ww * k) * (1 - ww / k)) / (1 + ww);
    return (1 - x) / (1 + x);
}

double Phase90IirDesigner::sum_num_series(double q, int order, int c) {
    return sum_alternating(
        0, [=](int i) { return int_pow(q, i * (i + 1)) * std::sin((2 * i + 1) * c * pi / order); });
}

double Phase90IirDesigner::sum_den_series(double q, int order, int c) {
    return sum_alternating(1, [=](int i) { return int_pow(q, i * i) * std::cos(2 * i * c * pi / order); });
}

double Phase90IirDesigner::int_pow(double x, int n) {
    double result = 1;
    // Squares x once per bit of n, so x^5 is x times x^4. A negative n would never shift down to
    // 0.
    for (; n != 0; n >>= 1) {
        if (n % 2 != 0) {
            result *= x;
        }
        x *= x;
    }
    return result;
}

} // namespace dsp
