#include "framework/params/mod_curve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mppi {
namespace {

using Shape = double (*)(double);

double square(double x) {
    return x * x;
}

double smooth_step(double x) {
    const double t = std::clamp(x, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

constexpr std::array<Shape, 9> smooth_shapes = {
    [](double x) { return x; },
    [](double x) { return 1 - square(x - 1); },
    [](double x) { return 1 - square(square(x - 1)); },
    square,
    [](double x) { return square(square(x)); },
    smooth_step,
    [](double x) { return smooth_step(4 * x - 1.5); },
    [](double x) { return smooth_step(4 * x); },
    [](double x) { return smooth_step(4 * x - 3); },
};

/// The last two treat `x` as one of 128 notes: its octave, and its place in the octave.
constexpr std::array<Shape, 4> stepped_shapes = {
    [](double x) { return std::floor(4 * x) / 4; },
    [](double x) { return std::floor(16 * x) / 16; },
    [](double x) { return std::floor(32 * x / 3) * 3 / 32; },
    [](double x) { return std::fmod(std::floor(128 * x), 12) / 12; },
};

constexpr std::size_t nbr_shapes = smooth_shapes.size() + stepped_shapes.size();
static_assert(nbr_mod_curves == 2 * nbr_shapes);

} // namespace

double apply_mod_curve(int curve, double x) {
    if (curve < 0 || curve >= nbr_mod_curves) {
        return 0;
    }
    const bool is_bipolar = curve >= nbr_mod_curves / 2;
    const std::size_t shape = curve % nbr_shapes;

    // To run from -1 to 1, a stepped shape is stretched and a smooth one is mirrored about the middle.
    if (shape >= smooth_shapes.size()) {
        const double step = stepped_shapes[shape - smooth_shapes.size()](x);
        return is_bipolar ? 2 * step - 1 : step;
    }
    if (is_bipolar) {
        const double centred = 2 * x - 1;
        return std::copysign(smooth_shapes[shape](std::abs(centred)), centred);
    }
    return smooth_shapes[shape](x);
}

} // namespace mppi
