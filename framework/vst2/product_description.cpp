/*
 * Turns the DSP's info answers into the category, names and version that a host asks for. The
 * product string and the vendor version both go through get_version(), so their digits agree.
 * Nothing is kept between calls: the DSP is asked each time.
 */
#include "framework/vst2/product_description.h"

#include "foundation/math/rounding.h"
#include "foundation/txt/string_utils.h"
#include "framework/dsp_interface.h"
#include "framework/info_keys.h"

#include <string_view>

namespace mppi {
namespace {

struct NamedCategory {
    std::string_view name;
    vst2::PlugCategory category;
};

constexpr NamedCategory categories[] = {
    {"", vst2::PlugCategory::effect},           {"effect", vst2::PlugCategory::effect},
    {"hybrid", vst2::PlugCategory::effect},     {"instrument", vst2::PlugCategory::synth},
    {"analyser", vst2::PlugCategory::analysis},
};

struct Version {
    int units;
    int tenths;
    int hundredths;
};

Version get_version(const DspInterface& dsp) {
    // Rounded, not cut off, because a product such as 1.15 * 100 can fall just below 115 in
    // floating point. Version 1.4 gives 140, and so 1, 4 and 0.
    const int number = qrv::math::round_int(dsp.get_num_info(info_key::plugin_version) * 100);
    return {number / 100, number / 10 % 10, number % 10};
}

} // namespace

vst2::PlugCategory get_plug_category(const DspInterface& dsp) {
    // Case does not matter, so "Instrument" gives synth too. A text that matches no entry ends as
    // unknown.
    const std::string answer = dsp.get_str_info(info_key::plugin_category);
    for (const auto& [name, category] : categories) {
        if (qrv::txt::equal_nocase(answer, name)) {
            return category;
        }
    }
    return vst2::PlugCategory::unknown;
}

std::string get_effect_name(const DspInterface& dsp) {
    const std::string name = dsp.get_str_info(info_key::plugin_name_display);
    return name.empty() ? dsp.get_str_info(info_key::plugin_name) : name;
}

std::string get_product_string(const DspInterface& dsp) {
    const auto [units, tenths, hundredths] = get_version(dsp);
    return dsp.get_str_info(info_key::manufacturer) + ' ' + dsp.get_str_info(info_key::plugin_name) + ' ' +
           std::to_string(units) + '.' + std::to_string(tenths) + std::to_string(hundredths);
}

int get_vendor_version(const DspInterface& dsp) {
    const auto [units, tenths, hundredths] = get_version(dsp);
    return units * 0x100 + tenths * 0x10 + hundredths;
}

} // namespace mppi
