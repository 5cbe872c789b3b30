#pragma once

#include "framework/vst2/abi.h"

#include <vector>

namespace mppi {

class DspInterface;
class IoBus;

enum class PinSide { input, output };

/// The channels of the DSP's input or output buses, numbered through as the host's pins.
class PinMap {
public:
    PinMap(const DspInterface& dsp, PinSide side);

    int get_nbr_pins() const { return static_cast<int>(pins_.size()); }
    /// -1 when there is no such channel.
    int find_pin(int bus, int channel) const;
    /// Fills in the label and the flags; false when there is no such pin.
    bool describe(int pin, vst2::VstPinProperties& properties) const;

private:
    struct Pin {
        int bus;
        int channel;
    };

    const IoBus& get_bus(int bus) const;

    const DspInterface& dsp_;
    PinSide side_;
    std::vector<Pin> pins_;
};

} // namespace mppi
