#pragma once

#include "effect/dsp/simd.h"
#include "effect/dsp/stereo.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <xmmintrin.h>

namespace dsp {

/// Turns a signal into two of the same magnitude, B lagging A by 90 degrees over nearly the whole band.
/// `NC` is the number of coefficients; `Phase90IirDesigner` computes them.
template <std::size_t NC>
class Phase90Iir {
public:
    static_assert(NC % 2 == 0, "The two chains are equally long");

    class StereoRun;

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
        out_b = chain_b_.step(std::exchange(prev_input_, x), phase_);
        out_a = chain_a_.step(x, phase_);
        phase_ ^= 1;
    }

    void process_block(std::span<float> out_b, std::span<float> out_a, std::span<const float> in) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            process_sample(out_b[i], out_a[i], in[i]);
        }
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
        /// For even and for odd samples, since a section looks two samples back.
        std::array<Nodes, 2> history{};

        T step(T x, std::size_t phase) {
            Nodes& two_back = history[phase];
            for (std::size_t k = 0; k < nbr_sections; ++k) {
                const T y = (x + two_back[k + 1]) * coefs[k] - two_back[k];
                two_back[k] = x;
                x = y;
            }
            two_back.back() = x;
            return x;
        }
    };

    /// Makes the next sample an even one, with no change to the output.
    void rewind_phase() {
        if (std::exchange(phase_, 0) != 0) {
            std::swap(chain_a_.history[0], chain_a_.history[1]);
            std::swap(chain_b_.history[0], chain_b_.history[1]);
        }
    }

    Chain<float> chain_a_;
    Chain<float> chain_b_; ///< Fed one sample late.
    float prev_input_ = 0;
    std::size_t phase_ = 0;
};

/// Runs the four chains of both channels as the lanes of a vector, and hands their state back when it ends.
template <std::size_t NC>
class Phase90Iir<NC>::StereoRun {
public:
    explicit StereoRun(Stereo<Phase90Iir>& pairs) : pairs_(pairs) {
        auto& [left, right] = pairs;
        left.rewind_phase();
        right.rewind_phase();
        chains_ = zip(left.chain_a_, right.chain_a_, left.chain_b_, right.chain_b_);
        input_ = Float4{left.prev_input_, right.prev_input_};
    }

    ~StereoRun() {
        for (std::size_t ch = 0; ch < pairs_.size(); ++ch) {
            pairs_[ch].chain_a_ = get_lane(chains_, ch);
            pairs_[ch].chain_b_ = get_lane(chains_, 2 + ch);
            pairs_[ch].prev_input_ = input_[ch];
            pairs_[ch].phase_ = phase_;
        }
    }

    StereoRun(const StereoRun&) = delete;
    StereoRun& operator=(const StereoRun&) = delete;

    /// Takes the channels in lanes 0 and 1. Gives their A in the same lanes, and their B in lanes 2 and 3.
    Float4 step(Float4 x) {
        input_ = _mm_movelh_ps(x, input_);
        return chains_.step(input_, std::exchange(phase_, phase_ ^ 1));
    }

private:
    Stereo<Phase90Iir>& pairs_;
    Chain<Float4> chains_;
    Float4 input_;
    std::size_t phase_ = 0;
};

} // namespace dsp
