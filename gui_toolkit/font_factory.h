#pragma once

#include "gui_toolkit/font_interface.h"

#include <memory>

namespace pengui {

class FontFactory {
public:
    static const FontFactory& get_instance();

    /// The font in the library's "APIC" resource of that name; null when it is missing or malformed.
    std::unique_ptr<FontInterface> load(const char* name) const;
};

} // namespace pengui
