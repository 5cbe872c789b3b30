#pragma once

#include "framework/shared_name.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace mppi {

class ProgramSlot;

/// A program that any thread may read and write without allocating or waiting. Each value is read and written
/// whole; the program as such is not.
class SharedProgram {
public:
    /// The sizes never change.
    SharedProgram(int nbr_params, int data_size) : values_(nbr_params), data_(data_size) {}

    /// Takes all but the tag. Values are limited to 0 to 1; one that is missing or not a number leaves the
    /// old one. The data is cut or padded with zeros.
    void store(const ProgramSlot& program);
    /// Takes only the name, the values and the bytes in which `after` differs from `before`, so as not to
    /// undo what other threads have written since `before` was read.
    void store_changes(const ProgramSlot& before, const ProgramSlot& after);
    /// Undoes store_changes(before, after) in each value, byte and the name that still hold what it wrote,
    /// and leaves what another writer has written since.
    void take_back(const ProgramSlot& after, const ProgramSlot& before);
    /// Allocates only when `program` is too small.
    void copy_to(ProgramSlot& program) const;

    SharedName::Text get_name() const { return name_.load(); }
    void set_name(std::string_view name) { name_.store(name); }
    void set_value(int index, float value);
    void set_tag(std::uint32_t tag) { tag_ = tag; }

private:
    int get_nbr_params() const { return static_cast<int>(values_.size()); }
    int get_data_size() const { return static_cast<int>(data_.size()); }
    void store_data(const ProgramSlot& program);

    SharedName name_;
    std::vector<std::atomic<float>> values_;
    std::vector<std::atomic<std::uint8_t>> data_;
    std::atomic<std::uint32_t> tag_ = 0;
};

} // namespace mppi
