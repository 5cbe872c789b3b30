#include "foundation/registry_key.h"

#include <windows.h>

namespace sys {
namespace {

constexpr REGSAM access = KEY_READ | KEY_WRITE;

HKEY open_key(HKEY parent, const char* name, bool create) {
    HKEY key = nullptr;
    const LSTATUS status = create ? RegCreateKeyExA(parent, name, 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                                    nullptr, &key, nullptr)
                                  : RegOpenKeyExA(parent, name, 0, access, &key);
    return status == ERROR_SUCCESS ? key : nullptr;
}

} // namespace

RegistryKey RegistryKey::open_software() {
    return RegistryKey(open_key(HKEY_CURRENT_USER, "Software", false));
}

RegistryKey RegistryKey::open_child(const std::string& name, bool create) const {
    return RegistryKey(open_key(static_cast<HKEY>(handle_.get()), name.c_str(), create));
}

std::optional<std::size_t> RegistryKey::read(const std::string& name, std::span<char> bytes) const {
    auto size = static_cast<DWORD>(bytes.size());
    if (RegQueryValueExA(static_cast<HKEY>(handle_.get()), name.c_str(), nullptr, nullptr,
                         reinterpret_cast<BYTE*>(bytes.data()), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return size;
}

bool RegistryKey::write(const std::string& name, const std::string& text) {
    return RegSetValueExA(static_cast<HKEY>(handle_.get()), name.c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

void RegistryKey::Close::operator()(void* handle) const {
    RegCloseKey(static_cast<HKEY>(handle));
}

} // namespace sys
