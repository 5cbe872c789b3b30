/*
 * Returns two site addresses set by build macros, and stops the build if the second lacks its
 * final slash.
 */
#include "editor/services/web_addresses.h"

namespace mppi {

std::string_view get_maker_site() {
    return VELTRANE_MAKER_SITE;
}

std::string_view get_jump_site() {
    constexpr std::string_view site = VELTRANE_JUMP_SITE;
    static_assert(site.ends_with('/'), "VELTRANE_JUMP_SITE must end with a slash");
    return site;
}

} // namespace mppi
