/*
 * Feeds arbitrary bytes to the bank reader through a real file and aborts when a rule is broken. A
 * bank that loads must hold only values from 0 to 1 and must give equal bytes when it is saved,
 * loaded and saved again. A bank that does not load must still have the zero programs it was built
 * with.
 */
#include "framework/presets/bank_file.h"
#include "tests/support/temp_folder.h"

#include <cstdlib>

namespace {

bool has_safe_values(const mppi::BankManager& bank) {
    for (int index = 0; index < bank.get_nbr_programs(); ++index) {
        const mppi::ProgramSlot& program = bank.use_program(index);
        for (int param = 0; param < program.get_nbr_params(); ++param) {
            // Written as a negated range check so that a NaN, for which both comparisons are
            // false, counts as unsafe.
            if (!(program.get_value(param) >= 0 && program.get_value(param) <= 1)) {
                return false;
            }
        }
    }
    return true;
}

bool survives_saving(const mppi::BankManager& bank) {
    std::vector<std::uint8_t> saved;
    std::vector<std::uint8_t> saved_again;
    mppi::BankManager loaded(0);
    return mppi::write_bank_mem(saved, bank) == mppi::BankError::none &&
           mppi::read_bank_mem(saved, loaded) == mppi::BankError::none &&
           mppi::write_bank_mem(saved_again, loaded) == mppi::BankError::none && saved == saved_again;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::TempFolder folder;
    const std::string path = folder.file("bank.pbk");
    test::write_file(path, {reinterpret_cast<const char*>(data), size});

    mppi::BankManager bank(0);
    const bool is_loaded = mppi::read_bank_file(path, bank) == mppi::BankError::none;
    if (is_loaded ? !has_safe_values(bank) || !survives_saving(bank) : bank.get_nbr_programs() != 0) {
        std::abort();
    }
    return 0;
}
