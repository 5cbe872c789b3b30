// Writes the factory programs as the library's built-in banks.

#include "framework/presets/bank_container.h"
#include "presets/factory_programs.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

// Sizes the bank by the factory table, so a program's slot number equals its position in the
// table.
mppi::BankManager make_factory_bank() {
    mppi::BankManager bank(presets::factory_programs.size());
    for (int index = 0; index < bank.get_nbr_programs(); ++index) {
        const auto& [name, values] = presets::factory_programs[index];
        mppi::ProgramSlot& program = bank.use_program(index);
        program.set_name(name);
        // The count has to be set first, because the loop below takes its limit from the slot.
        program.set_nbr_params(static_cast<int>(values.size()));
        for (int param = 0; param < program.get_nbr_params(); ++param) {
            program.set_value(param, values[param]);
        }
    }
    return bank;
}

// Encodes the bank once and writes the same bytes under both resource names. Encoding comes before
// the folder is created, so a failure there leaves the disk untouched.
void write_banks(const std::filesystem::path& folder) {
    std::vector<std::uint8_t> bytes;
    if (mppi::write_bank_mem(bytes, make_factory_bank()) != mppi::BankError::none) {
        throw std::runtime_error("cannot encode the factory programs");
    }
    std::filesystem::create_directories(folder);
    for (const char* name : {mppi::host_bank_resource, mppi::editor_bank_resource}) {
        std::ofstream file(folder / name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        // Closing flushes the buffer, so the check below also catches a late write error, besides
        // a file that never opened.
        file.close();
        if (!file) {
            throw std::runtime_error("cannot write " + (folder / name).string());
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: bank_builder FOLDER\n";
        // Status 2 stands for a wrong call, 1 for a failure while writing.
        return 2;
    }
    try {
        write_banks(std::filesystem::path(argv[1]) / mppi::bank_resource_type);
    } catch (const std::exception& error) {
        std::cerr << "bank_builder: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
