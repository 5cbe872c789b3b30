/*
 * Loads a plug-in library and looks up its entry point, throwing an error that names the file if
 * either step fails.
 */
#include "tools/test_host/library.h"

#include <bit>
#include <stdexcept>

#include <windows.h>

namespace host {

// An absolute path with backslashes makes LoadLibraryW open this very file, not search for a bare
// name.
Library::Library(const std::filesystem::path& file)
    : module_(LoadLibraryW(std::filesystem::absolute(file).make_preferred().c_str())) {
    if (!module_) {
        const bool missing = !std::filesystem::exists(file);
        throw std::runtime_error(file.string() +
                                 (missing ? ": no such file" : ": not a 64-bit Windows library"));
    }
    entry_ = std::bit_cast<Entry>(GetProcAddress(static_cast<HMODULE>(module()), "main"));
    if (entry_ == nullptr) {
        throw std::runtime_error(file.string() + ": not a VST 2 plug-in");
    }
}

void Library::Unload::operator()(void* module) const {
    FreeLibrary(static_cast<HMODULE>(module));
}

} // namespace host
