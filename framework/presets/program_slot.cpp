/*
 * Turns a program into one flat big-endian record and back. write() lays down the tag, three
 * sizes, the 64-byte name field, the values and the data, and compute_size() adds up the same
 * parts, so a change of layout has to be made in both and in read(). read() works with the sizes
 * that the record states, checks them against the bytes given and touches the object only once
 * nothing can be refused any more.
 */
#include "framework/presets/program_slot.h"

#include "foundation/txt/string_utils.h"
#include "framework/params/normalized_value.h"
#include "framework/presets/big_endian.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace mppi {
namespace {

using basic::load_big_endian;
using basic::store_big_endian;

// The values follow the name field, and the data follows the values.
constexpr std::size_t tag_offset = 0;
constexpr std::size_t name_size_offset = 4;
constexpr std::size_t nbr_params_offset = 6;
constexpr std::size_t data_size_offset = 8;
constexpr std::size_t name_offset = 12;

} // namespace

// The defaulted copy constructor does take the tag, so constructing from a slot and assigning one
// differ. No move assignment is declared, so assigning from a temporary copies here as well.
ProgramSlot& ProgramSlot::operator=(const ProgramSlot& other) {
    if (this != &other) {
        values_ = other.values_;
        data_ = other.data_;
        name_ = other.name_;
    }
    return *this;
}

void ProgramSlot::set_name(std::string_view name) {
    // A fresh field, so that nothing of an older name gets into a file.
    std::array<char, name_size> field{};
    qrv::txt::copy_str_bounded(field, name);
    name_ = field;
}

// Raises capacity only; the counts stay. Later growth up to these sizes then needs no allocation.
void ProgramSlot::reserve(int nbr_params, int data_size) {
    values_.reserve(nbr_params);
    data_.reserve(data_size);
}

int ProgramSlot::read(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < name_offset) {
        return refused;
    }
    const auto name_field_size = load_big_endian<std::int16_t>(bytes, name_size_offset);
    const auto nbr_params = load_big_endian<std::int16_t>(bytes, nbr_params_offset);
    const auto data_size = load_big_endian<std::int32_t>(bytes, data_size_offset);
    // Has to come before the sums below: a negative size converted to std::size_t would become
    // huge and could wrap the offsets.
    if (name_field_size < 0 || nbr_params < 0 || data_size < 0) {
        return refused;
    }
    const std::size_t values_offset = name_offset + name_field_size;
    // With a name field of 64 and 10 values, the values start at 76 and the data at 116; 5 bytes
    // of data then need 121 bytes. Bytes beyond that are ignored.
    const std::size_t data_offset = values_offset + nbr_params * sizeof(float);
    if (bytes.size() < data_offset + data_size) {
        return refused;
    }

    // Collected apart from values_, since a later value may still cause a refusal.
    std::vector<float> values;
    values.reserve(nbr_params);
    for (std::size_t offset = values_offset; offset < data_offset; offset += sizeof(float)) {
        const auto value = limit_nrm(load_big_endian<float>(bytes, offset));
        if (!value) {
            return refused;
        }
        values.push_back(*value);
    }

    const auto data = bytes.subspan(data_offset, data_size);
    data_.assign(data.begin(), data.end());
    values_ = std::move(values);
    tag_ = load_big_endian<std::uint32_t>(bytes, tag_offset);
    const auto name = bytes.subspan(name_offset, std::min(name_size, bytes.size() - name_offset));
    set_name({reinterpret_cast<const char*>(name.data()), name.size()});
    return 0;
}

int ProgramSlot::write(std::span<std::uint8_t> bytes) const {
    // The count is stored in 16 bits, so 32767 values are the most that fit. Both checks precede
    // the first store, so a refusal leaves the buffer untouched.
    if (bytes.size() < get_size() || get_nbr_params() > std::numeric_limits<std::int16_t>::max()) {
        return refused;
    }
    store_big_endian(bytes, tag_offset, tag_);
    store_big_endian(bytes, name_size_offset, static_cast<std::int16_t>(name_size));
    store_big_endian(bytes, nbr_params_offset, static_cast<std::int16_t>(get_nbr_params()));
    store_big_endian(bytes, data_size_offset, static_cast<std::int32_t>(get_data_size()));
    std::ranges::copy(name_, bytes.subspan(name_offset).begin());

    std::size_t offset = name_offset + name_size;
    for (const float value : values_) {
        store_big_endian(bytes, offset, value);
        offset += sizeof(float);
    }
    std::ranges::copy(data_, bytes.subspan(offset).begin());
    return 0;
}

std::size_t ProgramSlot::compute_size(std::size_t nbr_params, std::size_t data_size) {
    return name_offset + name_size + nbr_params * sizeof(float) + data_size;
}

} // namespace mppi
