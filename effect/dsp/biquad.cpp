#include "effect/dsp/biquad.h"

#include <cmath>
#include <numbers>

namespace dsp {

inline float Biquad::State::step(const Coefs& c, float x) {
    const float y = (x2 * c.b2 + x1 * c.b1) + (x * c.b0 + offset) - (y2 * c.a2 + y1 * c.a1);
    *this = {.x1 = x, .x2 = x1, .y1 = y, .y2 = y1, .offset = anti_denormal - offset};
    return y;
}

Biquad::Biquad() {
    set_type(Type::peak, 1, 1);
}

void Biquad::set_type(Type type, float param_1, float param_2) {
    set_type_coefs(type, param_1, param_2);
    transform_s_to_z();
}

void Biquad::set_sample_freq(float sample_freq) {
    sample_freq_ = sample_freq;
    transform_s_to_z();
}

void Biquad::set_freq(float freq) {
    if (freq != freq_) {
        freq_ = freq;
        transform_s_to_z();
    }
}

// The loops work on local copies, which can stay in registers: a store to a block might change a member.
void Biquad::process_block(std::span<float> out, std::span<const float> in) {
    const Coefs coefs = coefs_;
    State state = state_;
    for (std::size_t i = 0; i < in.size(); ++i) {
        out[i] = state.step(coefs, in[i]);
    }
    state_ = state;
}

void Biquad::process_stereo(Stereo<Biquad>& filters, Stereo<std::span<float>> blocks) {
    const Stereo<Coefs> coefs{filters[0].coefs_, filters[1].coefs_};
    State left = filters[0].state_;
    State right = filters[1].state_;
    for (std::size_t i = 0; i < blocks[0].size(); ++i) {
        blocks[0][i] = left.step(coefs[0], blocks[0][i]);
        blocks[1][i] = right.step(coefs[1], blocks[1][i]);
    }
    filters[0].state_ = left;
    filters[1].state_ = right;
}

void Biquad::set_type_coefs(Type type, float param_1, float param_2) {
    switch (type) {
    case Type::low_pass:
        s_b_ = {1, 0, 0};
        s_a_ = {1, 1 / param_1, 1};
        break;
    case Type::high_pass:
        s_b_ = {0, 0, 1};
        s_a_ = {1, 1 / param_1, 1};
        break;
    case Type::peak:
        s_b_ = {1, param_1 / param_2, 1};
        s_a_ = {1, 1 / param_2, 1};
        break;
    case Type::band_pass:
        s_b_ = {0, param_1 / param_2, 0};
        s_a_ = {1, 1 / param_2, 1};
        break;
    }
}

void Biquad::transform_s_to_z() {
    const double u = 1 / std::tan(freq_ * std::numbers::pi / sample_freq_);
    const auto to_z = [u](const Polynomial& s) {
        const double square_term = s[2] * (u * u);
        return std::array{s[0] + square_term + s[1] * u, 2 * (s[0] - square_term),
                          s[0] + square_term - s[1] * u};
    };
    const auto b = to_z(s_b_);
    const auto a = to_z(s_a_);
    const auto scaled = [scale = 1 / a[0]](double coef) { return static_cast<float>(coef * scale); };
    coefs_ = {
        .b0 = scaled(b[0]), .b1 = scaled(b[1]), .b2 = scaled(b[2]), .a1 = scaled(a[1]), .a2 = scaled(a[2])};
}

} // namespace dsp
