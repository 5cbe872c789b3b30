#include "foundation/persistent_key_list.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace sys {
namespace {

constexpr const char* cannot_open = "sys::PersistentKeyList::PersistentKeyList () : Cannot open path.";
constexpr const char* cannot_create = "sys::PersistentKeyList::PersistentKeyList () : Cannot create path.";

} // namespace

PersistentKeyList::PersistentKeyList(std::string_view path, bool create)
    : key_(RegistryKey::open_software()) {
    if (!key_.is_open()) {
        throw std::runtime_error(cannot_open);
    }
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) {
            key_ = key_.open_child(std::string(path.substr(start, end - start)), create);
            if (!key_.is_open()) {
                throw std::runtime_error(create ? cannot_create : cannot_open);
            }
        }
        start = end + 1;
    }
}

int PersistentKeyList::get_string(const std::string& name, std::string& out) const {
    // The stored bytes usually include a terminator, but nothing in the registry guarantees one.
    std::array<char, max_length + 1> bytes{};
    const std::size_t size = key_.read(name, bytes).value_or(std::string::npos);
    const auto end = std::find(bytes.begin(), bytes.end(), '\0');
    if (size == std::string::npos || end == bytes.end()) {
        out.clear();
        return -1;
    }
    out.assign(bytes.begin(), std::min(end, bytes.begin() + size));
    return 0;
}

int PersistentKeyList::set_string(const std::string& name, const std::string& value) {
    const bool fits = value.size() <= max_length && value.find('\0') == std::string::npos;
    return fits && key_.write(name, value) ? 0 : -1;
}

std::optional<std::string> read_option(std::string_view path, const std::string& name) {
    try {
        std::string value;
        if (PersistentKeyList(path, true).get_string(name, value) == 0) {
            return value;
        }
    } catch (const std::runtime_error&) {
        // A registry that cannot be used holds no option.
    }
    return std::nullopt;
}

bool write_option(std::string_view path, const std::string& name, const std::string& value) {
    try {
        return PersistentKeyList(path, true).set_string(name, value) == 0;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace sys
