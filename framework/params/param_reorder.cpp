/*
 * Keeps two maps that are each other's inverse, from parameter to display index and back, and
 * stores the order as a list in the settings. init() must come first: it sizes the maps, starts
 * them with each parameter in its own place, and keeps the DSP that save_settings() asks for
 * names. load_settings() works out a complete order before place() writes it to both maps, so a
 * list with gaps, repeats or unreadable items still puts each parameter in exactly one place.
 */
#include "framework/params/param_reorder.h"

#include "foundation/conf_key/conf_key_data.h"
#include "foundation/conf_key/conf_key_multi.h"
#include "framework/dsp_interface.h"
#include "framework/params/normalized_param_interface.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace mppi {
namespace {

constexpr const char* key_name = "parameter_reorder_map";

int look_up(const std::vector<std::atomic<int>>& map, int index) {
    // An index outside the map comes back unchanged. Negative ones need their own test, since
    // cmp_less() counts them as less than any size.
    return index >= 0 && std::cmp_less(index, map.size()) ? map[index].load() : index;
}

/// The index is what counts; the name is there for whoever edits the file.
std::string describe(int index, const NormalizedParamInterface& param) {
    std::array<char, 256> name{};
    param.get_name(name);
    std::string text = std::to_string(index) + "_" + name.data();
    // The number in front can make a long name longer than the buffer it came from, so the text is
    // cut to 255 characters.
    text.resize(std::min(text.size(), name.size() - 1));
    return basic::ConfKeyInterface::make_valid_name(text);
}

const basic::ConfKeyContentMulti* find_list(const basic::ConfKeyMulti& root) {
    const int index = root.find_data_index(key_name);
    if (index < 0) {
        return nullptr;
    }
    const auto& key = dynamic_cast<const basic::ConfKeyData&>(root.get_key_at(index));
    // Content of another kind gives null, which the caller treats like a missing list.
    return dynamic_cast<const basic::ConfKeyContentMulti*>(key.get_content());
}

std::optional<int> read_param_index(const basic::ConfKeyContentInterface& item, int nbr_params) {
    const auto* string = dynamic_cast<const basic::ConfKeyContentString*>(&item);
    if (string == nullptr) {
        return std::nullopt;
    }
    const char* text = string->get_string().c_str();
    char* end = nullptr;
    const long index = std::strtol(text, &end, 10);
    // Only the leading number is read, so "12_Cutoff" gives 12. Text without one leaves `end` at
    // its start, and a number too large for a long is held at the limit of the type and fails the
    // range test.
    if (end == text || index < 0 || index >= nbr_params) {
        return std::nullopt;
    }
    return static_cast<int>(index);
}

/// The parameter at each display index.
std::vector<int> read_order(const basic::ConfKeyContentMulti& list, int nbr_params) {
    constexpr int vacant = -1;
    std::vector<int> order(nbr_params, vacant);
    std::vector<bool> is_placed(nbr_params, false);
    const auto try_place = [&](int param, int display) {
        // The first claim wins: a repeated parameter, or a display index already taken, changes
        // nothing.
        if (order[display] == vacant && !is_placed[param]) {
            order[display] = param;
            is_placed[param] = true;
        }
    };

    // With four parameters and a list of 2, 2, this pass puts 2 at display index 0 and ignores the
    // repeat. Then 1 and 3 keep their own places, and 0 fills the gap at 2, which gives 2, 1, 0,
    // 3.
    for (int display = 0; display < std::min(list.get_nbr_items(), nbr_params); ++display) {
        if (const auto param = read_param_index(list.get_item(display), nbr_params)) {
            try_place(*param, display);
        }
    }
    // The others keep their own place where it is vacant, and else fill the gaps in order.
    for (int param = 0; param < nbr_params; ++param) {
        try_place(param, param);
    }
    int next_param = 0;
    for (int display = 0; display < nbr_params; ++display) {
        // There are as many unplaced parameters as vacant places, so `next_param` cannot run past
        // the end.
        while (order[display] == vacant) {
            try_place(next_param++, display);
        }
    }
    return order;
}

} // namespace

void ParamReorder::init(DspInterface& dsp) {
    dsp_ = &dsp;
    param_to_display_ = IndexMap(dsp.get_nbr_params());
    display_to_param_ = IndexMap(dsp.get_nbr_params());
    for (int param = 0; param < get_nbr_params(); ++param) {
        place(param, param);
    }
}

int ParamReorder::conv_display_to_param(int display) const {
    return look_up(display_to_param_, display);
}

int ParamReorder::conv_param_to_display(int param) const {
    return look_up(param_to_display_, param);
}

int ParamReorder::save_settings(basic::ConfKeyMulti& root) {
    basic::ConfKeyContentMulti list;
    // Goes in display order, because read_order() takes an item's position in the list as its
    // display index.
    for (const int param : display_to_param_) {
        list.push_back(basic::ConfKeyContentString(describe(param, dsp_->use_param(param))));
    }
    root.set_key(basic::ConfKeyData(key_name, list));
    return 0;
}

int ParamReorder::load_settings(const basic::ConfKeyMulti& root) {
    // Without a list the present order stays, and the result is still 0.
    if (const auto* list = find_list(root)) {
        const std::vector<int> order = read_order(*list, get_nbr_params());
        for (int display = 0; display < get_nbr_params(); ++display) {
            place(order[display], display);
        }
    }
    return 0;
}

// Writes one pair only; the maps are inverse again once a whole order has been placed.
void ParamReorder::place(int param, int display) {
    param_to_display_[param] = display;
    display_to_param_[display] = param;
}

} // namespace mppi
