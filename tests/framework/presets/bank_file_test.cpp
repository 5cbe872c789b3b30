/*
 * Checks how banks go to and from files and memory, with the built-in bank resource as the
 * reference. The fixture decodes that resource once per test, and the tests then patch its bytes,
 * write them to one path in a temporary folder and compare what is read or left there. Refused
 * input must leave the bank as it was, and a failed save must leave the old file and no extra one.
 */
#include "framework/presets/bank_file.h"

#include "foundation/system.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/fake_system.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace mppi {
namespace {

class BankFile : public testing::Test {
protected:
    void SetUp() override {
        // The resource set has to be in place before get_resource is called. If decoding fails,
        // the fatal assertion here keeps the test body from running.
        test::add_resource_set("presets");
        const auto bytes = sys::get_resource(bank_resource_type, host_bank_resource);
        built_in.assign(bytes.begin(), bytes.end());
        ASSERT_EQ(read_bank_mem(bytes, factory_bank), BankError::none);
    }

    void TearDown() override { test::reset_system(); }

    // Overwrites as many bytes as the patch has, so the size and all later offsets stay the same.
    std::string with(std::size_t offset, std::string_view patch) const {
        return std::string(built_in).replace(offset, patch.size(), patch);
    }

    // Replaces whatever is at path, so a test that needs its own file there must write it after
    // this call.
    std::string file_of(const BankManager& bank) const {
        EXPECT_EQ(write_bank_file(path, bank), BankError::none);
        return test::read_file(path);
    }

    std::ptrdiff_t count_files() const {
        return std::distance(std::filesystem::directory_iterator(folder.path()), {});
    }

    // Must be declared before path, whose initializer asks the folder for a name.
    const test::TempFolder folder;
    const std::string path = folder.file("bank.pbk");
    std::string built_in;
    BankManager factory_bank;
};

TEST_F(BankFile, BuiltInBanksAreTheFactoryProgramsToTheBit) {
    std::uint32_t fnv_hash = 2166136261;
    for (const char byte : built_in) {
        // FNV-1a: xor first, then a multiplication that wraps at 32 bits. The cast matters where
        // char is signed, since 0xE9 would otherwise be widened to 0xFFFFFFE9 and change the hash.
        fnv_hash = (fnv_hash ^ static_cast<std::uint8_t>(byte)) * 16777619;
    }
    EXPECT_EQ(built_in.size(), 4976U);
    EXPECT_EQ(fnv_hash, 0x17335333U) << "projects that name a factory program would change their sound";
    EXPECT_STREQ(factory_bank.use_program(21).get_name(), "Caf\xE9 Silencio");
    EXPECT_TRUE(std::ranges::equal(sys::get_resource(bank_resource_type, editor_bank_resource),
                                   sys::get_resource(bank_resource_type, host_bank_resource)));
}

TEST_F(BankFile, SavedBankReplacesTheFileAndLoadsAgain) {
    // Longer than the 4976 bytes of a bank, so a save that only wrote over the start would leave a
    // tail of x.
    test::write_file(path, std::string(9000, 'x'));
    EXPECT_EQ(file_of(factory_bank), built_in);
    EXPECT_EQ(count_files(), 1);

    test::write_file(path, built_in + "ignored");
    BankManager loaded;
    ASSERT_EQ(read_bank_file(path, loaded), BankError::none);
    EXPECT_EQ(file_of(loaded), built_in);
}

TEST_F(BankFile, DamagedOrUnfitFileLeavesTheBankUntouched) {
    BankManager fewer_programs = factory_bank;
    fewer_programs.set_nbr_programs(39);
    BankManager fewer_values = factory_bank;
    fewer_values.use_program(5).set_nbr_params(11);
    // Offsets follow from the layout: 8 header bytes, 8 bytes of counts and 40 records of 124
    // bytes make 4976. The length at offset 4 is big-endian, 4968 or 0x1368. Setting its last byte
    // to 1 gives 0x1301, or 4865, which the file can supply but the blob does not fit in. Offset
    // 4972 is the last float, and 7F C0 makes it a NaN.
    const struct {
        const char* what;
        std::string bytes;
        BankError error;
    } cases[] = {
        {"empty", {}, BankError::short_header},
        {"foreign magic", with(0, "RIFF"), BankError::bad_magic},
        {"payload cut short", built_in.substr(0, 4975), BankError::short_payload},
        {"huge length", with(4, "\xFF\xFF\xFF\xFF"), BankError::short_payload},
        {"blob longer than the payload", with(7, "\x01"), BankError::cannot_decode},
        {"last value not a number", with(4972, "\x7F\xC0"), BankError::cannot_decode},
        {"fewer programs", file_of(fewer_programs), BankError::other_program_count},
        {"fewer values", file_of(fewer_values), BankError::other_value_count},
    };
    // Makes the bank differ from all the rows, which were built from the factory bytes, so that
    // even a partly applied load would show.
    factory_bank.use_program(0).set_name("Mine");
    const std::string before = file_of(factory_bank);
    for (const auto& c : cases) {
        test::write_file(path, c.bytes);
        const test::AllocationCounter allocations;
        EXPECT_EQ(read_bank_file(path, factory_bank, nullptr, BankMatch::strict), c.error) << c.what;
        // Even a length field of 0xFFFFFFFF must not lead to a buffer of that size before the file
        // is found to be too short.
        EXPECT_LT(allocations.bytes(), 100'000U) << c.what;
        EXPECT_EQ(file_of(factory_bank), before) << c.what;
    }
    EXPECT_EQ(read_bank_file(folder.file("missing.pbk"), factory_bank), BankError::cannot_open);
}

TEST_F(BankFile, ValidatorDecidesAndMemoryIgnoresTheLengthField) {
    struct Validator : BankValidatorInterface {
        bool accept(const BankManager& decoded) override { return decoded.get_nbr_programs() == wanted; }
        int wanted = 8;
    } validator;
    // Turns the length into 0xFF001368, which read_bank_mem must not mind. The bank starts with
    // one program and may grow to 40, as no strict match is asked for.
    const std::string text = with(4, "\xFF");
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    BankManager bank;

    EXPECT_EQ(read_bank_mem(bytes, bank, &validator), BankError::not_accepted);
    EXPECT_EQ(bank.get_nbr_programs(), 1);
    validator.wanted = 40;
    EXPECT_EQ(read_bank_mem(bytes, bank, &validator), BankError::none);
    EXPECT_EQ(bank.get_nbr_programs(), 40);
    EXPECT_EQ(read_bank_mem({}, bank), BankError::bad_magic);
}

TEST_F(BankFile, FailedSaveKeepsTheOldFileAndLeavesNoOther) {
    test::write_file(path, "old");
    const auto save_with_room = [&](std::size_t room) {
        const test::FullDisk disk(room);
        return write_bank_file(path, factory_bank);
    };
    // Four bytes end inside the 8-byte header, and 4975 leave the payload one byte short.
    EXPECT_EQ(save_with_room(4), BankError::header_not_written);
    EXPECT_EQ(save_with_room(4975), BankError::payload_not_written);
    // The system takes every byte, but they never reach the disk.
    EXPECT_EQ(save_with_room(4976), BankError::payload_not_written);
    EXPECT_EQ(write_bank_file(folder.file("missing/bank.pbk"), factory_bank), BankError::cannot_open);

    std::filesystem::create_directory(folder.file("folder"));
    EXPECT_EQ(write_bank_file(folder.file("folder"), factory_bank), BankError::cannot_open);

    // 32768 is one more than a signed 16-bit value count can hold.
    factory_bank.use_program(0).set_nbr_params(0x8000);
    EXPECT_EQ(write_bank_file(path, factory_bank), BankError::cannot_encode);

    EXPECT_EQ(test::read_file(path), "old");
    // The old bank file and the directory made above; a temporary file left by a failed save would
    // be a third entry.
    EXPECT_EQ(count_files(), 2);
}

} // namespace
} // namespace mppi
