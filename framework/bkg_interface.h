#pragma once

namespace mppi {

class DspInterface;

/// Work that is done every 50 ms, away from the audio thread.
class BkgInterface {
public:
    virtual ~BkgInterface() = default;

    virtual void process() = 0;

    DspInterface* get_owner() const { return owner_; }
    /// Before the task first runs.
    void set_owner(DspInterface* owner) { owner_ = owner; }

private:
    DspInterface* owner_ = nullptr;
};

} // namespace mppi
