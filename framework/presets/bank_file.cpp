/*
 * Stores a bank container in a file and loads it back. Writing encodes the whole container in
 * memory and puts it in place with commit(); reading takes the header first, since its length
 * tells how much payload to read.
 */
#include "framework/presets/bank_file.h"

#include "foundation/file_io.h"

#include <array>
#include <vector>

namespace mppi {

BankError write_bank_file(const std::string& path, const basic::SerializableInterface& bank) {
    sys::FileReplacer file(path);
    if (!file.is_open()) {
        return BankError::cannot_open;
    }
    std::vector<std::uint8_t> container;
    // Leaving before commit() keeps the file that was at the path.
    if (const BankError error = write_bank_mem(container, bank); error != BankError::none) {
        return error;
    }
    const auto bytes = std::as_bytes(std::span(container));
    if (!file.write(bytes.first(bank_header_size))) {
        return BankError::header_not_written;
    }
    // The result is not looked at here, as commit() reports an incomplete file and that becomes
    // payload_not_written.
    file.write(bytes.subspan(bank_header_size));

    const auto outcome = file.commit();
    if (outcome == sys::FileReplacer::Outcome::incomplete) {
        return BankError::payload_not_written;
    }
    return outcome == sys::FileReplacer::Outcome::replaced ? BankError::none : BankError::cannot_open;
}

BankError read_bank_file(const std::string& path, BankManager& target, BankValidatorInterface* validator,
                         BankMatch match) {
    sys::FileReader file(path);
    if (!file.is_open()) {
        return BankError::cannot_open;
    }
    std::array<std::uint8_t, bank_header_size> header_bytes{};
    if (file.read(std::as_writable_bytes(std::span(header_bytes))) < header_bytes.size()) {
        return BankError::short_header;
    }
    BankHeader header;
    if (const BankError error = check_bank_header(header_bytes, header); error != BankError::none) {
        return error;
    }
    // Checked before the buffer is made, or a wrong length could ask for up to 4 GB. Bytes beyond
    // the payload are ignored.
    if (header.length > file.get_remaining()) {
        return BankError::short_payload;
    }
    std::vector<std::uint8_t> payload(header.length);
    if (file.read(std::as_writable_bytes(std::span(payload))) < payload.size()) {
        return BankError::short_payload;
    }
    return decode_bank_payload(payload, target, validator, match);
}

} // namespace mppi
