/*
 * Takes an extra reference on the library's module and gives it back only while some Tenant still
 * exists.
 */
#include "gui_toolkit/win32/modal_scope.h"

#include "foundation/system.h"

namespace pengui {

ModalScope::ModalScope() {
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<LPCSTR>(sys::get_module()),
                       &library_);
}

ModalScope::~ModalScope() {
    if (library_ != nullptr && tenants_ > 0) {
        FreeLibrary(library_);
    }
}

} // namespace pengui
