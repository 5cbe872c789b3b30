#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace sys {

/// One open key of the registry, or none. PersistentKeyList is built on it.
class RegistryKey {
public:
    /// The current user's "Software".
    static RegistryKey open_software();
    RegistryKey open_child(const std::string& name, bool create) const;

    bool is_open() const { return handle_ != nullptr; }

    /// Copies the value's bytes and returns their number; nothing when it is missing or does not fit.
    std::optional<std::size_t> read(const std::string& name, std::span<char> bytes) const;
    bool write(const std::string& name, const std::string& text);

private:
    struct Close {
        void operator()(void* handle) const;
    };

    explicit RegistryKey(void* handle) : handle_(handle) {}

    std::unique_ptr<void, Close> handle_;
};

} // namespace sys
