#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

// Integers and floats in stored records. The caller has checked that they lie within `bytes`.
namespace basic {

static_assert(std::endian::native == std::endian::little);

template <class T>
T load_big_endian(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::array<std::uint8_t, sizeof(T)> native{};
    std::ranges::reverse_copy(bytes.subspan(offset, sizeof(T)), native.begin());
    return std::bit_cast<T>(native);
}

template <class T>
void store_big_endian(std::span<std::uint8_t> bytes, std::size_t offset, T value) {
    const auto native = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    std::ranges::reverse_copy(native, bytes.subspan(offset, sizeof(T)).begin());
}

} // namespace basic
