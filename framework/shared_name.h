#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <string_view>

namespace mppi {

/// A program's name that any thread may read and write without allocating or waiting. A read that overlaps a
/// write may mix the two names.
class SharedName {
public:
    static constexpr std::size_t max_length = 63;
    /// Always NUL-terminated.
    using Text = std::array<char, max_length + 1>;

    explicit SharedName(std::string_view name = {}) { store(name); }

    /// A longer name is cut to max_length.
    void store(std::string_view name) {
        for (std::size_t i = 0; i < max_length; ++i) {
            chars_[i].store(i < name.size() ? name[i] : '\0', std::memory_order_relaxed);
        }
    }

    Text load() const {
        Text text{};
        for (std::size_t i = 0; i < max_length; ++i) {
            text[i] = chars_[i].load(std::memory_order_relaxed);
        }
        return text;
    }

private:
    std::array<std::atomic<char>, max_length> chars_;
};

} // namespace mppi
