#pragma once

#include "framework/presets/bank_manager.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The form of bank files and built-in banks: "QVPB", the payload's length, and a bank blob as the payload.
// A reader that fails leaves its target as it was.
namespace mppi {

/// The values are shown to the user.
enum class BankError {
    none = 0,
    cannot_open = -1002,
    header_not_written = -1004,
    short_header = -1005,
    cannot_encode = -1006,
    cannot_decode = -1007,
    payload_not_written = -1008,
    short_payload = -1009,
    bad_magic = -1010,
    other_program_count = -1011,
    other_value_count = -1012,
    not_accepted = -1013,
};

/// A strict reader takes only a bank with as many programs as its target, each with as many values.
enum class BankMatch { any, strict };

/// A caller's own check of a bank that was read.
class BankValidatorInterface {
public:
    virtual ~BankValidatorInterface() = default;

    virtual bool accept(const BankManager& decoded) = 0;
};

// The built-in banks: the programs that the host lists, and those that the editor's memories start with.
constexpr const char* bank_resource_type = "QVPB";
constexpr const char* host_bank_resource = "static_presets";
constexpr const char* editor_bank_resource = "default_preset_bank";

constexpr std::size_t bank_header_size = 8;

struct BankHeader {
    /// All that follows the header.
    std::span<const std::uint8_t> payload;
    /// What the header says of the payload's length; it may be wrong.
    std::uint32_t length = 0;
};

BankError check_bank_header(std::span<const std::uint8_t> container, BankHeader& header);

BankError decode_bank_payload(std::span<const std::uint8_t> blob, BankManager& target,
                              BankValidatorInterface* validator = nullptr, BankMatch match = BankMatch::any);

/// Goes by the size of `container`, not by the length in its header.
BankError read_bank_mem(std::span<const std::uint8_t> container, BankManager& target,
                        BankValidatorInterface* validator = nullptr, BankMatch match = BankMatch::any);

BankError write_bank_mem(std::vector<std::uint8_t>& container, const basic::SerializableInterface& bank);

} // namespace mppi
