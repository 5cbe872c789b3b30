#pragma once

#include "framework/presets/bank_container.h"

#include <string>

namespace mppi {

/// When it fails, a file that was at `path` is as it was.
BankError write_bank_file(const std::string& path, const basic::SerializableInterface& bank);

/// When it fails, `target` is as it was.
BankError read_bank_file(const std::string& path, BankManager& target,
                         BankValidatorInterface* validator = nullptr, BankMatch match = BankMatch::any);

} // namespace mppi
