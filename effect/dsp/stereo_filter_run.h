#pragma once

#include "effect/dsp/simd.h"
#include "effect/dsp/stereo.h"

#include <cstddef>

namespace dsp {

/// Runs the filters of both channels as lanes 0 and 1 of a vector, and hands their state back when it ends.
/// `Filter` writes its arithmetic once, as `State<T>::step(const Coefs<T>&, T)` for a float or a `Float4`,
/// keeps a `coefs_` and a `state_`, and makes this class its friend.
template <class Filter>
class StereoFilterRun {
public:
    explicit StereoFilterRun(Stereo<Filter>& filters)
        : filters_(filters), coefs_(zip(filters[0].coefs_, filters[1].coefs_)),
          state_(zip(filters[0].state_, filters[1].state_)) {}

    ~StereoFilterRun() {
        for (std::size_t ch = 0; ch < filters_.size(); ++ch) {
            filters_[ch].state_ = get_lane(state_, ch);
        }
    }

    StereoFilterRun(const StereoFilterRun&) = delete;
    StereoFilterRun& operator=(const StereoFilterRun&) = delete;

    Float4 step(Float4 x) { return state_.step(coefs_, x); }

private:
    Stereo<Filter>& filters_;
    const typename Filter::template Coefs<Float4> coefs_;
    typename Filter::template State<Float4> state_;
};

} // namespace dsp
