/*
 * Builds a parameter's full name from its prefix, given name and suffix.
 */
#include "framework/params/param_named.h"

#include "foundation/txt/string_utils.h"

namespace mppi {

void ParamNamed::init_named(double default_nat, int group, std::string_view name) {
    // Comes first because init() may read the name, as MidiModParam::init() does.
    set_name(name);
    init(default_nat, group);
}

void ParamNamed::get_name(std::span<char> text) const {
    qrv::txt::copy_str_bounded(text, get_prefix());
    qrv::txt::append_str_bounded(text, name_);
    qrv::txt::append_str_bounded(text, get_suffix());
}

} // namespace mppi
