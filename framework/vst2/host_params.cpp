/*
 * Answers the host's questions about parameters: their properties, whether they can be automated,
 * and conversions between text and normalised value. The host counts parameters in display order,
 * so its indices go through find_index(), which checks the range and maps them to the DSP's order.
 * The parameters stay the DSP's, and the conversions work on the value passed in, not on the
 * parameter's own.
 */
#include "framework/vst2/host_params.h"

#include "foundation/math/rounding.h"
#include "foundation/txt/print_na.h"
#include "foundation/txt/string_utils.h"
#include "framework/dsp_interface.h"
#include "framework/params/normalized_param_interface.h"
#include "framework/params/normalized_value.h"

#include <algorithm>
#include <cstddef>

namespace mppi {
namespace {

using vst2::VstParameterProperties;

constexpr std::intptr_t conversion_done = 0xbeef;
constexpr std::size_t number_text_size = 256;

void describe_steps(const NormalizedParamInterface& param, VstParameterProperties& properties) {
    // The natural values at both ends of the normalised range give the steps. Ends of 0 and 1 make
    // a switch, and so do 2 and 3; ends of 0 and 4 make an integer range from 0 to 4.
    const int first = qrv::math::round_int(param.conv_nrm_to_nat(0));
    const int last = qrv::math::round_int(param.conv_nrm_to_nat(1));
    // Sorted, because a parameter may run downwards, with its larger natural value at normalised
    // 0.
    const auto [lowest, highest] = std::minmax(first, last);
    if (highest - lowest == 1) {
        properties.flags = VstParameterProperties::is_switch;
    } else {
        properties.flags = VstParameterProperties::uses_integer_range;
        properties.minInteger = lowest;
        properties.maxInteger = highest;
    }
}

} // namespace

HostParams::HostParams(DspInterface& dsp) : dsp_(dsp) {
    reorder_.init(dsp);
}

std::optional<int> HostParams::find_index(std::intptr_t host_index) const {
    // Checked before the cast to int, which could otherwise bring a large value back into range.
    // With 10 parameters, 0 to 9 are valid.
    if (host_index < 0 || host_index >= dsp_.get_nbr_params()) {
        return std::nullopt;
    }
    return reorder_.conv_display_to_param(static_cast<int>(host_index));
}

NormalizedParamInterface* HostParams::find(std::intptr_t host_index) const {
    const auto index = find_index(host_index);
    return index ? &dsp_.use_param(*index) : nullptr;
}

bool HostParams::describe(int host_index, VstParameterProperties& properties) const {
    // An unknown index returns before anything is written, so the host's structure stays as it
    // was.
    const auto* param = find(host_index);
    if (param == nullptr) {
        return false;
    }
    // The display index and the category stay as the host gave them.
    properties.stepFloat = properties.smallStepFloat = properties.largeStepFloat = 0;
    // Cleared first, since the structure comes from the host and describe_steps() sets the integer
    // limits just for a range, not for a switch.
    properties.minInteger = properties.maxInteger = properties.stepInteger = properties.largeStepInteger = 0;
    std::ranges::fill(properties.future, 0);
    param->get_name(properties.label);
    // Copied from the full label, which therefore has to be filled first.
    qrv::txt::copy_str_bounded(properties.shortLabel, properties.label);
    if (param->is_stepped()) {
        describe_steps(*param, properties);
    } else {
        properties.flags = VstParameterProperties::can_ramp;
    }
    return true;
}

// In this extension `index` carries the kind of conversion, `value` the host's parameter index,
// `opt` the normalised value and `ptr` the text, which serves as input or output.
std::intptr_t HostParams::answer_conversion(const vst2::Request& request) const {
    // Both conversions answer in the host's text.
    if (request.ptr == nullptr) {
        return 0;
    }
    // The extension names each conversion by the opcode that does the same to the parameter's own value.
    switch (static_cast<vst2::Opcode>(request.index)) {
    case vst2::Opcode::get_param_display:
        return convert_value_to_text(request) ? conversion_done : 0;
    case vst2::Opcode::string_to_parameter:
        return convert_text_to_value(request) ? conversion_done : 0;
    default:
        return 0;
    }
}

bool HostParams::can_be_automated(int host_index) const {
    const auto* param = find(host_index);
    // An index that is out of range counts as automatable. Otherwise the parameter's group must
    // not lie above the limit from update_highest_group().
    return param == nullptr || param->get_group() <= highest_group_;
}

void HostParams::update_highest_group() {
    // Starts at the lowest int so that negative groups count too. Groups 0, 2 and 1 give 2, which
    // admits all three parameters; one that later moves to group 3 is refused until the next
    // update.
    int highest = std::numeric_limits<int>::min();
    for (int i = 0; i < dsp_.get_nbr_params(); ++i) {
        highest = std::max(highest, dsp_.use_param(i).get_group());
    }
    highest_group_ = highest;
}

bool HostParams::convert_value_to_text(const vst2::Request& request) const {
    const auto* param = find(request.value);
    const auto value = limit_nrm(request.opt);
    // Both the parameter and a usable value are needed; failing either, the host's text is left
    // untouched.
    if (param == nullptr || !value) {
        return false;
    }
    param->conv_nrm_to_str(request.buffer(vst2::short_text_size), *value);
    return true;
}

bool HostParams::convert_text_to_value(const vst2::Request& request) const {
    const auto* param = find(request.value);
    if (param == nullptr) {
        return false;
    }
    const auto value = param->conv_str_to_nrm(request.text());
    if (!value) {
        // An empty text for the first parameter is how the host asks whether the extension is there.
        return request.value == 0 && request.text().empty();
    }
    // The number overwrites the text it was parsed from, as both share the host's buffer, so
    // parsing has to be finished by now.
    qrv::txt::out::PrintNa(request.buffer(number_text_size)).print("%1fp7%").arg(*value);
    return true;
}

} // namespace mppi
