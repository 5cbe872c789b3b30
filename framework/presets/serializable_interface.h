#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace basic {

/// An object that is stored as a big-endian binary record.
class SerializableInterface {
public:
    /// What read() and write() answer when they refuse; success is 0.
    static constexpr int refused = -1;

    virtual ~SerializableInterface() = default;

    /// Restores the object from the record at the start of `bytes`. One that does not fit them, or makes no
    /// sense, is refused and leaves the object as it was.
    virtual int read(std::span<const std::uint8_t> bytes) = 0;
    /// Writes get_size() bytes at the start of `bytes`.
    virtual int write(std::span<std::uint8_t> bytes) const = 0;
    virtual std::size_t get_size() const = 0;
};

} // namespace basic
