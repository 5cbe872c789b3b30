#pragma once

#include "framework/presets/program_slot.h"
#include "framework/presets/serializable_interface.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace mppi {

/// An ordered list of programs. A plain value, for one thread at a time.
class BankManager : public basic::SerializableInterface {
public:
    explicit BankManager(int nbr_programs = 1) : programs_(nbr_programs) {}
    BankManager(const BankManager&) = default;
    BankManager(BankManager&&) = default;
    /// The programs that it already has keep their tags. A bank of the same shape allocates nothing.
    BankManager& operator=(const BankManager& other);

    int get_nbr_programs() const { return static_cast<int>(programs_.size()); }
    void set_nbr_programs(int count) { programs_.resize(count); }

    const ProgramSlot& use_program(int index) const { return programs_[index]; }
    ProgramSlot& use_program(int index) { return programs_[index]; }
    void get_program(int index, ProgramSlot& program) const { program = programs_[index]; }
    void set_program(int index, const ProgramSlot& program) { programs_[index] = program; }

    /// Makes room in every program, so that assigning one of that size does not allocate.
    void reserve(int nbr_params, int data_size);

    /// A blob may hold no program at all, which leaves the bank empty.
    int read(std::span<const std::uint8_t> bytes) override;
    int write(std::span<std::uint8_t> bytes) const override;
    std::size_t get_size() const override;
    static constexpr std::size_t get_header_size() { return 8; }

private:
    /// The records lie at equal distances, so each gets the room of the largest.
    std::size_t get_record_size() const;

    std::vector<ProgramSlot> programs_;
};

} // namespace mppi
