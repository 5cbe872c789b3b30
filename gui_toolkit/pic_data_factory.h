#pragma once

#include "gui_toolkit/pic_data_interface.h"

#include <memory>

namespace pengui {

class PicDataFactory {
public:
    static const PicDataFactory& get_instance();

    /// The picture in the library's "APIC" resource of that name; null when it is missing or malformed.
    std::unique_ptr<PicDataInterface> load(const char* name) const;
};

} // namespace pengui
