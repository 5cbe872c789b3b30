#include "editor/product/veltrane_gui.h"
#include "foundation/system.h"
#include "plugin/create_veltrane.h"
#include "plugin/win32/library_runtime.h"

#include <windows.h>

// The library needs no allocation-failure handler: it carries its own operator new, which throws
// std::bad_alloc whatever the host has set up for itself.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        sys::set_module(module);
    } else if (reason == DLL_THREAD_DETACH) {
        library_runtime::end_thread();
    }
    return TRUE;
}

/// Exported as "main", a name that C++ does not let a library's function have.
extern "C" vst2::AEffect* plugin_main(vst2::HostCallback callback) {
    const auto make_editor = [] { return std::make_unique<VeltraneGui>(skins::get_linked_skin()); };
    return create_veltrane(callback, {.make_editor = make_editor});
}
