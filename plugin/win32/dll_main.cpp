#include "foundation/system.h"
#include "plugin/win32/library_runtime.h"

#include <windows.h>

// The entry callback of every library that this project builds, the plug-in's and those that test its runtime
// share, so that what a test sees of a thread's end is what a host gets.
//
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
