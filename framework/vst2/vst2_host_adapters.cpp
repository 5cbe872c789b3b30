/*
 * Carries the questions and requests of the DSP and the editor to the VST 2 host, by way of the
 * plug-in object that set_plugin() stored. Bus and channel numbers become pins on the way, and the
 * tempo comes back in the caller's HostTimeInfo. Of the host's answers, only the fact that it has
 * once given a tempo is remembered here.
 */
#include "framework/vst2/vst2_host_adapters.h"

#include "framework/info_keys.h"
#include "framework/params/host_time_info.h"
#include "framework/vst2/vst2_win_editor.h"

namespace mppi {

double HostDspVst2Win::get_num_info(std::string_view key) const {
    if (key == info_key::can_tempo) {
        return can_tempo() ? 1 : 0;
    }
    if (key == info_key::param_quantization) {
        // The host gives a number of steps and the DSP gets the size of one: 128 steps give 1/128.
        // One step or fewer gives 0, which also keeps a zero out of the division.
        const auto steps = static_cast<double>(plugin().host().get_parameter_quantization());
        return steps > 1 ? 1 / steps : 0;
    }
    return 0;
}

void HostDspVst2Win::get_time_info(HostTimeInfo& info) const {
    constexpr std::int32_t tempo_valid = vst2::VstTimeInfo::tempo_valid;
    const vst2::VstTimeInfo* time = plugin().host().get_time_info(info.tempo_wanted ? tempo_valid : 0);
    info.error = time == nullptr;
    if (info.error || !info.tempo_wanted) {
        return;
    }
    if ((time->flags & tempo_valid) != 0) {
        info.tempo = time->tempo;
    } else {
        // Takes the wish back, so that the caller can tell that info.tempo was not filled in.
        info.tempo_wanted = false;
    }
}

bool HostDspVst2Win::is_input_connected(int bus, int channel) const {
    const int pin = plugin().conv_bus_chn_to_pin(PinSide::input, bus, channel);
    return pin >= 0 && plugin().host().is_input_connected(pin);
}

bool HostDspVst2Win::is_output_connected(int bus, int channel) const {
    const int pin = plugin().conv_bus_chn_to_pin(PinSide::output, bus, channel);
    return pin >= 0 && plugin().host().is_output_connected(pin);
}

bool HostDspVst2Win::set_param(int index, float value, Priority priority) {
    return plugin().set_param(index, value, priority);
}

bool HostDspVst2Win::can_tempo() const {
    // Only a yes is remembered: a host that has no tempo yet is asked again at the next call.
    if (!had_tempo_) {
        HostTimeInfo time{.tempo_wanted = true};
        get_time_info(time);
        if (time.has_tempo()) {
            had_tempo_ = true;
        }
    }
    return had_tempo_;
}

double HostGuiVst2Win::get_num_info(std::string_view key) const {
    return key == info_key::can_resize_window && can_resize_window() ? 1 : 0;
}

std::string HostGuiVst2Win::get_str_info(std::string_view key) const {
    if (key == info_key::interface_standard) {
        return "VST 2.0";
    }
    if (key == info_key::interface_info) {
        return "VST is a trademark of Steinberg Media AG.\nhttps://www.steinberg.net";
    }
    return {};
}

int HostGuiVst2Win::resize_window(int width, int height) {
    // A host that cannot resize is not asked, and the editor's size changes all the same. Only a
    // refusal gives -1, and then the editor keeps its size.
    if (can_resize_window() && !plugin().host().size_window(width, height)) {
        return -1;
    }
    plugin().get_editor()->set_window_size({width, height});
    return 0;
}

bool HostGuiVst2Win::can_resize_window() const {
    return plugin().host().can_do("sizeWindow");
}

} // namespace mppi
