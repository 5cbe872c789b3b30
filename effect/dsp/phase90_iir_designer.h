#pragma once

#include <vector>

namespace dsp {

/// Computes the coefficients of `Phase90Iir` as those of an elliptic half-band filter.
///
/// `transition` is the width of the bands at 0 Hz and at half the sample rate in which the phases are not yet
/// 90 degrees apart, as a fraction of the sample rate. `attenuation_db` is how far a frequency shifter built
/// on the pair keeps the unwanted side band down.
class Phase90IirDesigner {
public:
    /// The elliptic modulus `k` and its nome `q`.
    struct Transition {
        double k;
        double q;
    };

    /// As many coefficients as the attenuation needs.
    static std::vector<double> design(double attenuation_db, double transition);
    static std::vector<double> design_with_nbr_coefs(int nbr_coefs, double transition);

    static int calc_nbr_coefs(double attenuation_db, double transition);
    static Transition calc_transition(double transition);

    /// Odd, and at least 3.
    static int calc_order(double attenuation_db, double q);

private:
    static double calc_coef(int index, Transition transition, int order);
    static double sum_num_series(double q, int order, int c);
    static double sum_den_series(double q, int order, int c);
    static double int_pow(double x, int n);
};

} // namespace dsp
