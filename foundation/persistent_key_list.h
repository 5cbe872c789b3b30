#pragma once

#include "foundation/registry_key.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

/// A key below the current user's "Software" in the registry, held open for one operation on its options.
class PersistentKeyList {
public:
    static constexpr std::size_t max_length = 1023;

    /// `path` is key names separated by "/". Throws std::runtime_error when it cannot be opened or created.
    PersistentKeyList(std::string_view path, bool create);

    /// Returns 0, or -1 with `out` emptied.
    int get_string(const std::string& name, std::string& out) const;
    /// Returns 0, or -1; a value longer than max_length, or with a NUL in it, is refused.
    int set_string(const std::string& name, const std::string& value);

private:
    RegistryKey key_;
};

/// One option's text; nothing when it is missing or cannot be read. Creates its key.
std::optional<std::string> read_option(std::string_view path, const std::string& name);
/// Stores one option, creating its key. Returns whether it was stored.
bool write_option(std::string_view path, const std::string& name, const std::string& value);

} // namespace sys
