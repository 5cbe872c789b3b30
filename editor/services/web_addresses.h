#pragma once

#include <string_view>

// Both are settings of the build.
namespace mppi {

/// The maker's web site, as the about box names it.
std::string_view get_maker_site();
/// What the addresses of the product's pages start with, up to and including a slash.
std::string_view get_jump_site();

} // namespace mppi
