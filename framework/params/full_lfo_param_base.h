#pragma once

namespace mppi {

/// What the DSP asks of all its LFOs alike.
class FullLfoParamBase {
public:
    virtual ~FullLfoParamBase() = default;

    /// Restarts the cycle at `phase`, from 0 up to 1, with the next block. Any thread.
    virtual void retrigger(float phase) = 0;
    /// Follows a change of the tempo. Audio thread.
    virtual void update_tempo() = 0;
};

} // namespace mppi
