#pragma once

#include "framework/presets/serializable_interface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace mppi {

/// One stored sound: a name, the normalized value of each parameter in the DSP's order, opaque data and a
/// tag. A plain value, for one thread at a time.
class ProgramSlot : public basic::SerializableInterface {
public:
    /// With the terminator.
    static constexpr std::size_t name_size = 64;

    ProgramSlot() = default;
    ProgramSlot(const ProgramSlot&) = default;
    ProgramSlot(ProgramSlot&&) = default;
    /// Keeps its own tag. Allocates only when it has no room for the other's values or data.
    ProgramSlot& operator=(const ProgramSlot& other);

    /// In Windows-1252.
    const char* get_name() const { return name_.data(); }
    /// Cuts a name that is too long.
    void set_name(std::string_view name);

    int get_nbr_params() const { return static_cast<int>(values_.size()); }
    /// New values are 0.
    void set_nbr_params(int count) { values_.resize(count); }
    float get_value(int index) const { return values_[index]; }
    void set_value(int index, float value) { values_[index] = value; }

    int get_data_size() const { return static_cast<int>(data_.size()); }
    /// New bytes are 0.
    void set_data_size(int size) { data_.resize(size); }
    std::span<const std::uint8_t> use_data() const { return data_; }
    std::span<std::uint8_t> use_data() { return data_; }
    std::uint8_t get_data_byte(int index) const { return data_[index]; }
    void set_data_byte(int index, std::uint8_t byte) { data_[index] = byte; }

    std::uint32_t get_tag() const { return tag_; }
    void set_tag(std::uint32_t tag) { tag_ = tag; }

    void reserve(int nbr_params, int data_size);

    /// Limits the values to 0 to 1, and refuses a record with one that is not a number.
    int read(std::span<const std::uint8_t> bytes) override;
    int write(std::span<std::uint8_t> bytes) const override;
    std::size_t get_size() const override { return compute_size(values_.size(), data_.size()); }
    static std::size_t compute_size(std::size_t nbr_params, std::size_t data_size);

private:
    std::vector<float> values_;
    std::vector<std::uint8_t> data_;
    std::array<char, name_size> name_{"Default"};
    std::uint32_t tag_ = 0;
};

} // namespace mppi
