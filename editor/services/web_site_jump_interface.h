#pragma once

#include <string>

namespace mppi {

enum class WebPage { product_info = 2, updates = 3, presets = 4, documentation = 5 };

/// Knows the addresses of the product's web pages.
class WebSiteJumpInterface {
public:
    virtual ~WebSiteJumpInterface() = default;

    /// The page's whole address.
    virtual std::string build_query(WebPage page) const = 0;
    /// The part of it that selects the page; empty for the product's own.
    virtual std::string build_action(WebPage page) const = 0;
};

} // namespace mppi
