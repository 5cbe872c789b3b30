/*
 * Wraps a bank blob in an 8-byte header, the magic and a big-endian length, and unwraps it again.
 * Reading goes from the header check to the decoding, then to the caller's validator and the
 * comparison of shapes, and only a bank that passes them reaches the target.
 */
#include "framework/presets/bank_container.h"

#include "framework/presets/big_endian.h"

#include <algorithm>
#include <string_view>

namespace mppi {
namespace {

constexpr std::string_view magic = "QVPB";
constexpr std::size_t length_offset = magic.size();

BankError compare_shapes(const BankManager& decoded, const BankManager& target) {
    // Compared first, so that the loop's index is valid in both banks.
    if (decoded.get_nbr_programs() != target.get_nbr_programs()) {
        return BankError::other_program_count;
    }
    for (int index = 0; index < target.get_nbr_programs(); ++index) {
        if (decoded.use_program(index).get_nbr_params() != target.use_program(index).get_nbr_params()) {
            return BankError::other_value_count;
        }
    }
    return BankError::none;
}

} // namespace

BankError check_bank_header(std::span<const std::uint8_t> container, BankHeader& header) {
    if (container.size() < bank_header_size || !std::ranges::equal(container.first(magic.size()), magic)) {
        return BankError::bad_magic;
    }
    // A view into the caller's bytes, which must outlive the header. It is empty when only the
    // header was passed in.
    header.payload = container.subspan(bank_header_size);
    header.length = basic::load_big_endian<std::uint32_t>(container, length_offset);
    return BankError::none;
}

BankError decode_bank_payload(std::span<const std::uint8_t> blob, BankManager& target,
                              BankValidatorInterface* validator, BankMatch match) {
    // Decoded into a bank of its own, so that each failure below leaves the target untouched.
    BankManager decoded;
    if (decoded.read(blob) != 0) {
        return BankError::cannot_decode;
    }
    if (validator != nullptr && !validator->accept(decoded)) {
        return BankError::not_accepted;
    }
    const BankError error = match == BankMatch::strict ? compare_shapes(decoded, target) : BankError::none;
    if (error == BankError::none) {
        // This assignment lets the target's programs keep their tags.
        target = decoded;
    }
    return error;
}

BankError read_bank_mem(std::span<const std::uint8_t> container, BankManager& target,
                        BankValidatorInterface* validator, BankMatch match) {
    BankHeader header;
    const BankError error = check_bank_header(container, header);
    return error != BankError::none ? error : decode_bank_payload(header.payload, target, validator, match);
}

BankError write_bank_mem(std::vector<std::uint8_t>& container, const basic::SerializableInterface& bank) {
    const std::size_t length = bank.get_size();
    // Replaces the old content at once, so after cannot_encode the container holds an unfinished
    // bank.
    container.assign(bank_header_size + length, 0);
    std::ranges::copy(magic, container.begin());
    basic::store_big_endian(container, length_offset, static_cast<std::uint32_t>(length));
    const bool is_written = bank.write(std::span(container).subspan(bank_header_size)) == 0;
    return is_written ? BankError::none : BankError::cannot_encode;
}

} // namespace mppi
