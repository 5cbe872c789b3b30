#pragma once

#include "framework/vst2/abi.h"

#include <string>

// The DSP's answers to the info queries, in the forms that a VST 2 host asks for.
namespace mppi {

class DspInterface;

vst2::PlugCategory get_plug_category(const DspInterface& dsp);
std::string get_effect_name(const DspInterface& dsp);
/// Maker, name and version: "Quarvel Veltrane 1.40".
std::string get_product_string(const DspInterface& dsp);
/// Four bits for each decimal digit: 1.4 is 0x140.
int get_vendor_version(const DspInterface& dsp);

} // namespace mppi
