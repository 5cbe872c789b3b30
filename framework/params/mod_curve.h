#pragma once

namespace mppi {

/// The first half of the response curves runs from 0 to 1, and the second has the same shapes from -1 to 1.
constexpr int nbr_mod_curves = 26;

/// The response to `x`, from 0 to 1. A curve that does not exist gives 0.
double apply_mod_curve(int curve, double x);

} // namespace mppi
