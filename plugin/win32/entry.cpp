#include "editor/product/veltrane_gui.h"
#include "plugin/create_veltrane.h"

/// Exported as "main", a name that C++ does not let a library's function have.
extern "C" vst2::AEffect* plugin_main(vst2::HostCallback callback) {
    const auto make_editor = [] { return std::make_unique<VeltraneGui>(skins::get_linked_skin()); };
    return create_veltrane(callback, {.make_editor = make_editor});
}
