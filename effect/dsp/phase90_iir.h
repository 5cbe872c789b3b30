#pragma once

#include "effect/dsp/simd.h"
#include "effect/dsp/stereo.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace dsp {

/// Turns a signal into two of the same magnitude, B lagging A by 90 degrees over nearly the whole band.
/// `NC` is the number of coefficients; `Phase90IirDesigner` computes them.
template <std::size_t NC>
class Phase90Iir {
public:
    static_assert(NC % 2 == 0, "The two chains are equally long");

    /// Until it has coefficients, A is the input and B the input one sample late.
    Phase90Iir() {
        chain_a_.coefs.fill(1);
        chain_b_.coefs.fill(1);
    }

    /// In the designer's order.
    void set_coefs(std::span<const double, NC> coefs) {
        for (std::size_t k = 0; k < nbr_sections; ++k) {
            chain_a_.coefs[k] = static_cast<float>(coefs[2 * k]);
            chain_b_.coefs[k] = static_cast<float>(coefs[2 * k + 1]);
        }
    }

    void process_sample(float& out_b, float& out_a, float x) {
        out_b = chain_b_.step(std::exchange(prev_input_, x));
        out_a = chain_a_.step(x);
    }

    void process_block(std::span<float> out_b, std::span<float> out_a, std::span<const float> in) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            process_sample(out_b[i], out_a[i], in[i]);
        }
    }

    /// Runs the four chains of two channels as the lanes of one vector.
    static void process_stereo(Stereo<Phase90Iir>& filters, Stereo<std::span<float>> out_b,
                               Stereo<std::span<float>> out_a, Stereo<std::span<const float>> in) {
        auto& [left, right] = filters;
        const Lanes lanes{&left.chain_a_, &right.chain_a_, &left.chain_b_, &right.chain_b_};

        Chain<Float4> chains = gather(lanes);
        Float4 x{left.prev_input_, right.prev_input_};
        for (std::size_t i = 0; i < in[0].size(); ++i) {
            x = Float4{in[0][i], in[1][i], x[0], x[1]};
            const Float4 y = chains.step(x);
            out_a[0][i] = y[0];
            out_a[1][i] = y[1];
            out_b[0][i] = y[2];
            out_b[1][i] = y[3];
        }
        left.prev_input_ = x[0];
        right.prev_input_ = x[1];
        scatter(chains, lanes);
    }

    /// The coefficients stay.
    void clear_buffers() {
        chain_a_ = {.coefs = chain_a_.coefs};
        chain_b_ = {.coefs = chain_b_.coefs};
        prev_input_ = 0;
    }

private:
    static constexpr std::size_t nbr_sections = NC / 2;

    /// All-pass sections (c - z^-2) / (1 - c z^-2) in series.
    template <class T>
    struct Chain {
        /// The input of each section, then the output of the last.
        using Nodes = std::array<T, nbr_sections + 1>;

        std::array<T, nbr_sections> coefs{};
        Nodes one_back{};
        Nodes two_back{};

        T step(T x) {
            for (std::size_t k = 0; k < nbr_sections; ++k) {
                const T y = (x + two_back[k + 1]) * coefs[k] - two_back[k];
                two_back[k] = std::exchange(one_back[k], x);
                x = y;
            }
            two_back.back() = std::exchange(one_back.back(), x);
            return x;
        }
    };

    using Lanes = std::array<Chain<float>*, 4>;

    static Chain<Float4> gather(const Lanes& lanes) {
        const auto& [a, b, c, d] = lanes;
        return {.coefs = zip(a->coefs, b->coefs, c->coefs, d->coefs),
                .one_back = zip(a->one_back, b->one_back, c->one_back, d->one_back),
                .two_back = zip(a->two_back, b->two_back, c->two_back, d->two_back)};
    }

    static void scatter(const Chain<Float4>& chains, const Lanes& lanes) {
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            lanes[lane]->one_back = get_lane(chains.one_back, lane);
            lanes[lane]->two_back = get_lane(chains.two_back, lane);
        }
    }

    Chain<float> chain_a_;
    Chain<float> chain_b_; ///< Fed one sample late.
    float prev_input_ = 0;
};

} // namespace dsp
