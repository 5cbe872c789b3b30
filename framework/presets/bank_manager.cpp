/*
 * Converts a list of programs to and from one blob: the program count and the record size, both
 * big-endian, then records of equal size. Reading builds a new list and swaps it in at the end,
 * while writing gives each program the room of the largest.
 */
#include "framework/presets/bank_manager.h"

#include "framework/presets/big_endian.h"

#include <algorithm>
#include <utility>

namespace mppi {
namespace {

constexpr std::size_t nbr_programs_offset = 0;
constexpr std::size_t record_size_offset = 4;

} // namespace

BankManager& BankManager::operator=(const BankManager& other) {
    if (this != &other) {
        // Reserving first keeps the vector from replacing all programs by copies, tags included.
        programs_.reserve(other.programs_.size());
        programs_ = other.programs_;
    }
    return *this;
}

void BankManager::reserve(int nbr_params, int data_size) {
    for (ProgramSlot& program : programs_) {
        program.reserve(nbr_params, data_size);
    }
}

int BankManager::read(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < get_header_size()) {
        return refused;
    }
    const auto nbr_programs = basic::load_big_endian<std::uint32_t>(bytes, nbr_programs_offset);
    const auto record_size = basic::load_big_endian<std::uint32_t>(bytes, record_size_offset);

    // The list grows with the records that are there, not with the count that the header claims.
    std::vector<ProgramSlot> programs;
    auto records = bytes.subspan(get_header_size());
    while (programs.size() < nbr_programs) {
        // The size is tested first because first() must not ask for more bytes than there are.
        if (records.size() < record_size || programs.emplace_back().read(records.first(record_size)) != 0) {
            return refused;
        }
        records = records.subspan(record_size);
    }
    // Reached only when each record was read, so a refused blob leaves the programs as they were.
    programs_ = std::move(programs);
    return 0;
}

int BankManager::write(std::span<std::uint8_t> bytes) const {
    if (bytes.size() < get_size()) {
        return refused;
    }
    const std::size_t record_size = get_record_size();
    basic::store_big_endian(bytes, nbr_programs_offset, static_cast<std::uint32_t>(programs_.size()));
    basic::store_big_endian(bytes, record_size_offset, static_cast<std::uint32_t>(record_size));

    auto records = bytes.subspan(get_header_size());
    for (const ProgramSlot& program : programs_) {
        const auto record = records.first(record_size);
        // A program smaller than the record leaves a tail, which is thus zero and not old buffer
        // content.
        std::ranges::fill(record, 0);
        if (program.write(record) != 0) {
            // The header and the earlier records are already written by now, so the buffer is of
            // no use after a refusal.
            return refused;
        }
        records = records.subspan(record_size);
    }
    return 0;
}

std::size_t BankManager::get_size() const {
    // Programs of 40 and 100 bytes take 8 + 2 * 100 = 208 bytes. An empty bank is just the header.
    return get_header_size() + programs_.size() * get_record_size();
}

std::size_t BankManager::get_record_size() const {
    std::size_t size = 0;
    for (const ProgramSlot& program : programs_) {
        size = std::max(size, program.get_size());
    }
    return size;
}

} // namespace mppi
