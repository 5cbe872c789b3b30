#pragma once

#include "framework/params/param_reorder.h"
#include "framework/vst2/abi.h"
#include "framework/vst2/audio_effect.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

namespace mppi {

class DspInterface;
class NormalizedParamInterface;

/// The DSP's parameters as the host lists them, and the answers to its questions about them. Any thread.
class HostParams {
public:
    explicit HostParams(DspInterface& dsp);

    ParamReorder& use_reorder() { return reorder_; }
    /// The DSP's index of the parameter; nothing when the host's is out of range.
    std::optional<int> find_index(std::intptr_t host_index) const;
    /// Null when the index is out of range.
    NormalizedParamInterface* find(std::intptr_t host_index) const;
    int get_host_index(int index) const { return reorder_.conv_param_to_display(index); }

    bool describe(int host_index, vst2::VstParameterProperties& properties) const;
    /// The vendor extension by which a host converts between values and texts without changing the parameter.
    std::intptr_t answer_conversion(const vst2::Request& request) const;

    bool can_be_automated(int host_index) const;
    void update_highest_group();

private:
    bool convert_value_to_text(const vst2::Request& request) const;
    bool convert_text_to_value(const vst2::Request& request) const;

    DspInterface& dsp_;
    ParamReorder reorder_;
    std::atomic<int> highest_group_ = std::numeric_limits<int>::max();
};

} // namespace mppi
