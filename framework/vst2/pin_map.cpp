/*
 * Flattens the buses of one side of the DSP into a list of pins, in bus order and then in channel
 * order. The constructor builds the list once and the later calls only look things up in it, so
 * the bus layout must be settled before then. With buses of two channels and one, pin 2 is channel
 * 0 of bus 1.
 */
#include "framework/vst2/pin_map.h"

#include "foundation/txt/string_utils.h"
#include "framework/dsp_interface.h"
#include "framework/params/io_bus.h"

#include <cstddef>

namespace mppi {
namespace {

constexpr std::size_t pin_label_size = 63;

} // namespace

PinMap::PinMap(const DspInterface& dsp, PinSide side) : dsp_(dsp), side_(side) {
    const int nbr_buses = side == PinSide::input ? dsp.get_nbr_input_buses() : dsp.get_nbr_output_buses();
    for (int bus = 0; bus < nbr_buses; ++bus) {
        for (int channel = 0; channel < get_bus(bus).get_nbr_channels(); ++channel) {
            pins_.push_back({bus, channel});
        }
    }
}

int PinMap::find_pin(int bus, int channel) const {
    for (int pin = 0; pin < get_nbr_pins(); ++pin) {
        if (pins_[pin].bus == bus && pins_[pin].channel == channel) {
            return pin;
        }
    }
    return -1;
}

bool PinMap::describe(int pin, vst2::VstPinProperties& properties) const {
    if (pin < 0 || pin >= get_nbr_pins()) {
        return false;
    }
    const IoBus& bus = get_bus(pins_[pin].bus);
    properties.flags = vst2::VstPinProperties::is_active;
    // Stereo goes by the bus: both pins of a two-channel bus carry the flag, those of a wider one
    // do not.
    if (bus.get_nbr_channels() == 2) {
        properties.flags |= vst2::VstPinProperties::is_stereo;
    }
    qrv::txt::copy_str_bounded({properties.label, pin_label_size}, bus.get_channel_name(pins_[pin].channel));
    return true;
}

const IoBus& PinMap::get_bus(int bus) const {
    return side_ == PinSide::input ? dsp_.get_input_bus(bus) : dsp_.get_output_bus(bus);
}

} // namespace mppi
